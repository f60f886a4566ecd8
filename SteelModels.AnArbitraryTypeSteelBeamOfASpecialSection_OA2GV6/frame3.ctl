     100
||T||      ||Example three-storey frame                        ||                                                       
|| ||struct||struct.dat                                        || Structure data                                        
|| ||mass  ||mass.dat                                          || Mass data                                             
||*||sload1||sload1.dat                                        ||*------------------                                    
||*||sload2||sload2.dat                                        ||*------------------                                    
|| ||dload1||dload1.dat                                        || Nodal loads X                                         
||*||dload2||dload2.dat                                        ||*------------------                                    
||*||dload3||dload3.dat                                        ||*------------------                                    
||*||scontl||scontl.dat                                        ||*------------------                                    
||*||seigen||seigen.dat                                        ||*------------------                                    
||*||soutcl||soutcl.dat                                        ||*------------------                                    
|| ||dcontl||dcontl.dat                                        || Dynamic control                                       
|| ||dcalcl||dcalcl.dat                                        || Calc. control                                         
|| ||damp  ||damp.dat                                          || Damping control                                       
|| ||deigen||deigen.dat                                        || Eigenvalue control                                    
|| ||doutcl||doutcl.dat                                        || Output control                                        
||*||inidis||inidis.dat                                        ||*------------------                                    
|| ||perscl||perscl.dat                                        || Animation control                                     
||*||windcl||outfle.dat                                        ||*------------------                                    
||*||info  ||info.dat                                          ||*------------------                                    
||*||nofc_s||nofc_s.dat                                        ||*------------------                                    
||*||disp_s||disp_s.dat                                        ||*------------------                                    
||*||disp_l||unbf_s.dat                                        ||*------------------                                    
||*||dibm_s||strn_s.dat                                        ||*------------------                                    
||*||stsp_s||stsp_s.dat                                        ||*------------------                                    
||*||stbm_s||stbm_s.dat                                        ||*------------------                                    
||*||mode_s||mode_s.dat                                        ||*------------------                                    
||*||engy_s||engy_s.dat                                        ||*------------------                                    
||*||shar_s||dis6_s.dat                                        ||*------------------                                    
||*||linr_s||strf_s.dat                                        ||*------------------                                    
||*||pd_s  ||pd_s.dat                                          ||*------------------                                    
||*||sry_s ||Stra_S.dat                                        ||*------------------                                    
||*||maxd_s||maxd_s.dat                                        ||*------------------                                    
||*||axis_s||axis_s.dat                                        ||*------------------                                    
||*||moment||moment.dat                                        ||*------------------                                    
||*||nofc_d||nofc_d.dat                                        ||*------------------                                    
||*||hing_d||unbf_d.dat                                        ||*------------------                                    
|| ||disp_d||disp_d.out                                        || Displacements                                         
||*||dibm_d||strn_d.dat                                        ||*------------------                                    
|| ||stsp_d||stsp_d.out                                        || Member forces                                         
||*||stbm_d||stbm_d.dat                                        ||*------------------                                    
|| ||mode_d||mode_d.out                                        || Mode shapes                                           
|| ||omeg_d||omeg_d.out                                        || Frequencies                                           
||*||shar_d||dis6_d.dat                                        ||*------------------                                    
|| ||acc_d ||acc_d.out                                         || Rel. accelerations                                    
|| ||vel_d ||vel_d.out                                         || Velocities                                            
|| ||max_d ||max_d.out                                         || Node maxima                                           
|| ||absa_d||absa_d.out                                        || Abs. accelerations                                    
||*||engy_d||engy_d.dat                                        ||*------------------                                    
||*||ave_d ||strf_d.dat                                        ||*------------------                                    
|| ||beta_d||beta_d.out                                        || Member maxima                                         
||*||inistr||inistr.dat                                        ||*------------------                                    
||*||romodl||romodl.dat                                        ||*------------------                                    
||*||fiberm||fiberm.dat                                        ||*------------------                                    
||*||sdout1||sdout1.dat                                        ||*------------------                                    
||*||sdout2||sdout2.dat                                        ||*------------------                                    
|| ||xeathf||groundx.wav                                       ||*Ground motion X                                       
||*||yeathf||yeathf.dat                                        ||*------------------                                    
||*||zeathf||zeathf.dat                                        ||*------------------                                    
||*||sectio||sectio.dat                                        ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||Scom_M||Scom_M.dat                                        ||*------------------                                    
||*||Toku_D||Toku_D.dat                                        ||*------------------                                    
||*||Stra_D||Stra_D.dat                                        ||*------------------                                    
||*||mensin||mensin.dat                                        ||*------------------                                    
||*||C_Eign||C_Eign.dat                                        ||*------------------                                    
||*||T_Eign||T_Eign.out                                        || Mid-course modes                                      
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||A_Rdim||RdimMd.act                                        ||*------------------                                    
||*||A_sens||Actsen.dat                                        ||*------------------                                    
||*||A_actu||Actuat.dat                                        ||*------------------                                    
||*||Actmod||Actmod.act                                        ||*------------------                                    
||*||Act_in||Act_in.dat                                        ||*------------------                                    
||*||A_out1||A_out1.dat                                        ||*------------------                                    
||*||A_out2||A_out2.dat                                        ||*------------------                                    
||*||A_out3||A_out3.dat                                        ||*------------------                                    
||*||Act_lm||Act_lm.dat                                        ||*------------------                                    
||*||Act_mn||Act_mn.dat                                        ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
||*||dmm   ||                                                  ||*------------------                                    
|| ||S_Cont||S_Cont.ctl                                        || ------------------                                    
