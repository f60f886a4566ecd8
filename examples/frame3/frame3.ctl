      20
||T||      ||Example three-storey frame                        ||                                                       
|| ||struct||struct.dat                                        ||*Structure data                                        
|| ||mass  ||mass.dat                                          ||*Mass data                                             
|| ||dload1||dload1.dat                                        ||*Nodal loads X                                         
|| ||dcontl||dcontl.dat                                        ||*Dynamic control                                       
|| ||dcalcl||dcalcl.dat                                        ||*Calculation control                                   
|| ||damp  ||damp.dat                                          ||*Damping control                                       
|| ||deigen||deigen.dat                                        ||*Eigenvalue control                                    
|| ||doutcl||doutcl.dat                                        ||*Output control                                        
|| ||xeathf||groundx.wav                                       ||*Ground motion X                                       
|| ||mode_d||mode_d.out                                        || Mode shapes                                           
|| ||omeg_d||omeg_d.out                                        || Frequencies                                           
||*||disp_d||disp_d.out                                        || Displacements                                         
||*||stsp_d||stsp_d.out                                        || Member forces                                         
||*||acc_d ||acc_d.out                                         || Rel. accelerations                                    
||*||vel_d ||vel_d.out                                         || Velocities                                            
||*||max_d ||max_d.out                                         || Node maxima                                           
||*||absa_d||absa_d.out                                        || Abs. accelerations                                    
||*||beta_d||beta_d.out                                        || Member maxima                                         
||*||T_Eign||T_Eign.out                                        || Mid-course modes                                      
