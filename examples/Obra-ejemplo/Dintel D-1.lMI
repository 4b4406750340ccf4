{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 {\b Dintel D-1}\par Dintel de hormig\'f3n armado sobre una puerta de 2,40 m en muro de ladrillo.\par }
