      23
||T||      ||試験ケース　ダンパー付き                          ||                     title-tail                        
|| ||struct||struct.dat                                        || 構造データ          tail-struct                       
|| ||mass  ||mass.dat                                          || mass file           tail-mass                         
|| ||dcontl||dcontl.dat                                        || dyn control         tail-dcontl                       
|| ||dcalcl||dcalcl.dat                                        || dyn calc            tail-dcalcl                       
|| ||damp  ||damp.dat                                          || damping             tail-damp                         
|| ||deigen||deigen.dat                                        || eigen               tail-deigen                       
|| ||doutcl||doutcl.dat                                        || output              tail-doutcl                       
|| ||inidis||                                                  || blank name          tail-inidis                       
|| ||mode_d||mode_d.dat                                        ||*modes               tail-mode                         
|| ||omeg_d||omeg_d.dat                                        ||*frequencies         tail-omeg                         
|| ||xeathf||xeathf.dat                                        || wave x              tail-x                            
||*||yeathf||yeathf.dat                                        || wave y              tail-y                            
|| ||nofc_d||nofc_d.dat                                        || old-nofc            tail-nofc                         
||*||hing_d||unbf_d.dat                                        ||*old-hing            tail-hing                         
||*||disp_d||disp_d.dat                                        || old-disp..........XYtail-disp                         
|| ||T_Eign||T_Eign.dat                                        || old-teign           tail-teign                        
||*||fiberm||fiberm.dat                                        || not permitted       tail-fiberm                       
|| ||Scom_M||/nonexistent/abs/Scom_M.dat                       || full path           tail-scom                         
|| ||romodl||romodl.dat                                       :|| colon at 50         tail-romodl                       
|| ||zzzzzz||other.dat                                         || unknown kind        tail-unknown                      
|| ||dmm   ||first.dat                                         || dmm one             tail-dmm1                         
|| ||dmm   ||second.dat                                        || dmm two             tail-dmm2                         
