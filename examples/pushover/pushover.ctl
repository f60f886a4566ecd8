      12
||T||      ||Example two-storey pushover                       ||                                                       
|| ||struct||struct.dat                                        ||*Structure data                                        
|| ||sload1||sload1.dat                                        ||*Lateral loads                                         
|| ||scontl||scontl.dat                                        ||*Static control                                        
|| ||soutcl||soutcl.dat                                        ||*Output control                                        
|| ||info  ||info.dat                                          ||*Model information                                     
|| ||nofc_s||nofc_s.out                                        || Node forces                                           
|| ||disp_s||disp_s.out                                        || Displacements                                         
|| ||stsp_s||stsp_s.out                                        || Member forces                                         
|| ||engy_s||engy_s.out                                        || Work totals                                           
|| ||pd_s  ||pd_s.out                                          || Load factors                                          
|| ||perscl||perscl.dat                                        || Animation control                                     
