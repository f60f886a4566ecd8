      13
  T  title   Model input test case                                                                                      
     struct  struct.dat                                                                                                 
     mass    mass.dat                                                                                                   
     dload1  dload1.dat                                                                                                 
     dload3  dload3.dat                                                                                                 
     inidis  inidis.dat                                                                                                 
     omeg_d  omeg_d.dat                                                                                                 
     romodl  romodl.dat                                                                                                 
     fiberm  fiberm.dat                                                                                                 
     xeathf  xeathf.dat                                                                                                 
     yeathf  yeathf.dat                                                                                                 
     Scom_M  Scom_M.dat                                                                                                 
     mensin  mensin.dat                                                                                                 
