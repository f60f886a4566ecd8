      15
||T||      ||Example two-storey pushover, fibre columns        ||                                                       
|| ||struct||struct.dat                                        ||*Structure data                                        
|| ||sload1||sload1.dat                                        ||*Lateral loads                                         
|| ||scontl||scontl.dat                                        ||*Static control                                        
|| ||soutcl||soutcl.dat                                        ||*Output control                                        
|| ||fiberm||fiberm.dat                                        ||*Fibre sections                                        
|| ||nofc_s||nofc_s.out                                        || Node forces                                           
|| ||disp_s||disp_s.out                                        || Displacements                                         
|| ||stsp_s||stsp_s.out                                        || Member forces                                         
|| ||engy_s||engy_s.out                                        || Work totals                                           
|| ||pd_s  ||pd_s.out                                          || Load factors                                          
|| ||perscl||perscl.dat                                        || Animation control                                     
|| ||stbm_s||stbm_s.out                                        || Section stresses                                      
|| ||linr_s||strf_s.out                                        || Fibre stresses                                        
|| ||sry_s ||Stra_S.out                                        || Fibre strains                                         
