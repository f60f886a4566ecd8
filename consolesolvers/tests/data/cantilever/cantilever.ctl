      14
||T||      ||Cantilever with a tip mass                        ||                                                       
|| ||struct||struct.dat                                        ||*Structure                                             
|| ||mass  ||mass.dat                                          ||*Masses                                                
|| ||dcontl||dcontl.dat                                        ||*                                                      
|| ||dcalcl||dcalcl.dat                                        ||*                                                      
|| ||damp  ||damp.dat                                          ||*                                                      
|| ||deigen||deigen.dat                                        ||*                                                      
|| ||doutcl||doutcl.dat                                        ||*                                                      
|| ||yeathf||pulse.wav                                         ||*Pulse in Y                                            
|| ||mode_d||mode_d.out                                        ||                                                       
|| ||omeg_d||omeg_d.out                                        ||                                                       
||*||disp_d||disp_d.out                                        ||                                                       
||*||max_d ||max_d.out                                         ||                                                       
||*||absa_d||absa_d.out                                        ||                                                       
