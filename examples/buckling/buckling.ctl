       8
||T||      ||Example pinned column, linear buckling            ||                                                       
|| ||struct||struct.dat                                        ||*Structure data                                        
|| ||sload1||sload1.dat                                        ||*Load at the top                                       
|| ||scontl||scontl.dat                                        ||*Static control                                        
|| ||soutcl||soutcl.dat                                        ||*Output control                                        
|| ||seigen||seigen.dat                                        ||*Buckling control                                      
|| ||mode_s||mode_s.out                                        || Buckling modes                                        
|| ||perscl||perscl.dat                                        || Animation control                                     
