-- The reference database of the model builder: the catalogues its section,
-- material and member-model dialogs read (steel sections, materials, bars,
-- hysteresis and spring kinds, timber data). The program creates the
-- database from this text when it finds none; the rows are public
-- standard data entered by the project. Every table has an ID and a name
-- ("名称"); the catalogues are read in ID order.

-- rolled H sections, mm and cm units of the catalogues; read in ID order.
-- Besides the standard table's A, I and Z: the torsion constant "J", the
-- plastic moduli "Zpx", "Zpy" and the areas "Asx", "Asy" that the shear
-- form factor of the section divides into its shear areas (the section's
-- A for both), so that a section's catalogue values are complete; and
-- what a fibre section of the size starts from: "履歴番号" the hysteresis
-- number of its steel fibres, "分割数1" the fibres across a flange (the
-- top and bottom plates of a box), "分割数2" those over the web (each side
-- plate)
CREATE TABLE IF NOT EXISTS "断面　Ｈ形鋼" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "H" REAL, "B" REAL, "t1" REAL, "t2" REAL, "r" REAL, "A" REAL, "Ix" REAL, "Iy" REAL, "Zx" REAL, "Zy" REAL, "J" REAL, "Zpx" REAL, "Zpy" REAL, "Asx" REAL, "Asy" REAL, "履歴番号" REAL, "分割数1" REAL, "分割数2" REAL);
-- square and rectangular hollow sections, the same values; "D" the depth
-- (bending about x), "B" the width
CREATE TABLE IF NOT EXISTS "断面　角型鋼管" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "D" REAL, "B" REAL, "t" REAL, "r" REAL, "A" REAL, "Ix" REAL, "Iy" REAL, "Zx" REAL, "Zy" REAL, "J" REAL, "Zpx" REAL, "Zpy" REAL, "Asx" REAL, "Asy" REAL, "履歴番号" REAL, "分割数1" REAL, "分割数2" REAL);
-- circular hollow sections, with "J", the plastic modulus "Zp" and "As",
-- the hysteresis number and "分割数" the fibres round a fibre section
CREATE TABLE IF NOT EXISTS "断面　鋼管" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "D" REAL, "t" REAL, "A" REAL, "I" REAL, "Z" REAL, "J" REAL, "Zp" REAL, "As" REAL, "履歴番号" REAL, "分割数" REAL);
-- hysteresis model types of the members
CREATE TABLE IF NOT EXISTS "履歴モデルタイプ" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "タイプ" INTEGER);
-- steel grades; the steel fibre rule takes seven property rows of a grade,
-- row k its second (strain-hardening) stiffness "E2_k" and its strength
-- "F_k"
CREATE TABLE IF NOT EXISTS "材料　鉄" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "F" REAL, "G" REAL, "ポアソン比" REAL, "単位体積重量" REAL, "E2_1" REAL, "E2_2" REAL, "E2_3" REAL, "E2_4" REAL, "E2_5" REAL, "E2_6" REAL, "E2_7" REAL, "F_1" REAL, "F_2" REAL, "F_3" REAL, "F_4" REAL, "F_5" REAL, "F_6" REAL, "F_7" REAL);
-- concrete grades; the unconfined concrete of the fibre sections: "E" its
-- initial stiffness AK1, "AK2".."AK4" and "Q1".."Q5" the rest of its curve
-- (compression negative, "Q3" = -Fc), "付加値" a value the fibre records
-- carry; "ヤング係数比" the modular ratio n of the bars; "分割数z", "分割数y"
-- the fibre divisions of a section (a circle takes a third of each as its
-- sectors and rings)
CREATE TABLE IF NOT EXISTS "材料　コンクリート" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "Fc" REAL, "E" REAL, "G" REAL, "ポアソン比" REAL, "単位体積重量" REAL, "AK2" REAL, "AK3" REAL, "AK4" REAL, "Q1" REAL, "Q2" REAL, "Q3" REAL, "Q4" REAL, "Q5" REAL, "付加値" REAL, "ヤング係数比" REAL, "分割数z" REAL, "分割数y" REAL);
-- reinforcing steel grades (main, secondary and shear reinforcement): "E2"
-- the second stiffness, "種別" the bars of the grade, 1 deformed bars
-- ("鉄筋　異形鉄筋"), 2 round bars ("鉄筋　丸鋼")
CREATE TABLE IF NOT EXISTS "材料　鉄筋" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "F" REAL, "G" REAL, "E2" REAL, "種別" INTEGER);
-- member models: the model kinds of the material dialog, in the order
-- the element registration dispatches on, "タイプ" the model code of an
-- element of the kind
CREATE TABLE IF NOT EXISTS "モデル" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "タイプ" INTEGER);
-- internal element kinds of the arbitrary member models
CREATE TABLE IF NOT EXISTS "任意モデル要素名" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "種別" INTEGER);
-- deformed bars
CREATE TABLE IF NOT EXISTS "鉄筋　異形鉄筋" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "径" REAL, "断面積" REAL, "周長" REAL);
-- round bars
CREATE TABLE IF NOT EXISTS "鉄筋　丸鋼" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "径" REAL, "断面積" REAL, "周長" REAL);
-- hysteresis names of the springs
CREATE TABLE IF NOT EXISTS "バネ履歴名" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "タイプ" INTEGER);
-- spring directions
CREATE TABLE IF NOT EXISTS "バネの向き" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "方向" INTEGER);
-- timber species: "E" the modulus class of the top grade, "Pt特級".."Pt2級"
-- and "Pc特級".."Pc2級" the tensile and compressive strengths of the
-- timber rule by grade
CREATE TABLE IF NOT EXISTS "木質　樹種" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "Fc" REAL, "Ft" REAL, "Fb" REAL, "Fs" REAL, "比重" REAL, "Pt特級" REAL, "Pt1級" REAL, "Pt2級" REAL, "Pc特級" REAL, "Pc1級" REAL, "Pc2級" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PA" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PB" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PC" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PD" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PE" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PF" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PG" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber frame wall table
CREATE TABLE IF NOT EXISTS "木造PH" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber panel table
CREATE TABLE IF NOT EXISTS "木造P板I" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber panel table
CREATE TABLE IF NOT EXISTS "木造P板J" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber panel table
CREATE TABLE IF NOT EXISTS "木造P板K" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "値1" REAL, "値2" REAL, "値3" REAL, "値4" REAL, "値5" REAL, "値6" REAL);
-- timber panel sizes
CREATE TABLE IF NOT EXISTS "木造　パネル寸法" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "幅" REAL, "高さ" REAL, "厚さ" REAL);
-- timber panel kinds
CREATE TABLE IF NOT EXISTS "木造　パネル種類" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "種別" INTEGER);
-- panel nail kinds: per board ("板", the key the wood shear dialog lists a
-- board's nails by) its nails, diameter and length mm; the slip and
-- strength values of a nail in its board: "すべり係数" the slip modulus
-- (kN/cm), "降伏すべり" and "終局すべり" the slips at yield and at the
-- end (cm), "降伏耐力" the yield strength (kN) of one nail, "板G" the
-- board's shear modulus (kN/cm2) and "板厚" its thickness (cm)
CREATE TABLE IF NOT EXISTS "木造　パネル釘種類" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "径" REAL, "長さ" REAL, "板" TEXT, "すべり係数" REAL, "降伏すべり" REAL, "終局すべり" REAL, "降伏耐力" REAL, "板G" REAL, "板厚" REAL);
-- nail diameters of steel side plates
CREATE TABLE IF NOT EXISTS "木質　鋼板添板釘径" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "径" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　鋼板添板釘小すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　鋼板添板釘中すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　鋼板添板釘大すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　最大　すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　大　すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　中　すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　小　すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- slip moduli
CREATE TABLE IF NOT EXISTS "木質　最小　すべり係数" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "すべり係数" REAL);
-- hold-down hardware
CREATE TABLE IF NOT EXISTS "木質　引き寄せ金物" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "耐力" REAL, "剛性" REAL);

-- The rows. INSERT OR IGNORE keeps whatever a database already holds under
-- the same ID. Units are those of the model: kN and cm (moduli and
-- strengths kN/cm2, areas cm2, moments of area cm4, section moduli cm3);
-- unit weights kN/m3; section and bar dimensions mm.

-- steel grades: E 20500, G 7900 kN/cm2, Poisson's ratio 0.3, F the
-- standard strength of the grade for thicknesses up to 40 mm (JIS G 3101,
-- G 3136, G 3106, G 3466, G 3444 and the BCR grade), 77 kN/m3; every
-- property row the second stiffness E / 100 and the strength F
INSERT OR IGNORE INTO "材料　鉄" VALUES (1, 'SS400', 20500, 23.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (2, 'SN400B', 20500, 23.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (3, 'SN490B', 20500, 32.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 32.5, 32.5, 32.5, 32.5, 32.5, 32.5, 32.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (4, 'SM490A', 20500, 32.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 32.5, 32.5, 32.5, 32.5, 32.5, 32.5, 32.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (5, 'STKR400', 20500, 23.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (6, 'BCR295', 20500, 29.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5);
INSERT OR IGNORE INTO "材料　鉄" VALUES (7, 'STK400', 20500, 23.5, 7900, 0.3, 77, 205, 205, 205, 205, 205, 205, 205, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5, 23.5);

-- concrete grades: Fc in kN/cm2; E = 3.35e4 (gamma/24)^2 (Fc/60)^(1/3) N/mm2
-- with gamma = 24 kN/m3, in kN/cm2 (1/10 of N/mm2); G = E / (2 (1 + 0.2)).
-- The curve is the one the hysteresis dialog draws from its standard
-- ratios and strains: Q1 = 0.15 Fc, Q2 = -0.5 Fc, Q4 = -0.2 Fc (to three
-- decimals), Q5 = 0.6 Q1, the peak at 0.2 %, the end of the descent at
-- 0.35 %, of the tension branch at 0.2 %; AK2 and AK3 the slopes between
-- those points, AK4 = -Q5 / (0.002 + Q1 / E) (to two decimals). n = 15 up to Fc 27 N/mm2, 13 up to 36;
-- 12 divisions each way
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (1, 'Fc18', 1.8, 2242.6, 934.4, 0.2, 24, 562.96, -960, -76.40, 0.27, -0.9, -1.8, -0.36, 0.162, 0, 15, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (2, 'Fc21', 2.1, 2360.8, 983.7, 0.2, 24, 675.14, -1120, -88.59, 0.315, -1.05, -2.1, -0.42, 0.189, 0, 15, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (3, 'Fc24', 2.4, 2468.3, 1028.5, 0.2, 24, 792.69, -1280, -100.66, 0.36, -1.2, -2.4, -0.48, 0.216, 0, 15, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (4, 'Fc27', 2.7, 2567.1, 1069.6, 0.2, 24, 915.80, -1440, -112.62, 0.405, -1.35, -2.7, -0.54, 0.243, 0, 15, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (5, 'Fc30', 3, 2658.9, 1107.9, 0.2, 24, 1044.67, -1600, -124.47, 0.45, -1.5, -3, -0.6, 0.27, 0, 13, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (6, 'Fc33', 3.3, 2744.7, 1143.6, 0.2, 24, 1179.55, -1760, -136.22, 0.495, -1.65, -3.3, -0.66, 0.297, 0, 13, 12, 12);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (7, 'Fc36', 3.6, 2825.5, 1177.3, 0.2, 24, 1320.67, -1920, -147.87, 0.54, -1.8, -3.6, -0.72, 0.324, 0, 13, 12, 12);

-- reinforcing steel grades (JIS G 3112): E 20500, G 7900 kN/cm2, F the
-- lower bound of the yield point, the second stiffness E / 100; SD deformed
-- bars, SR round bars
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (1, 'SD295A', 20500, 29.5, 7900, 205, 1);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (2, 'SD345', 20500, 34.5, 7900, 205, 1);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (3, 'SD390', 20500, 39, 7900, 205, 1);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (4, 'SR235', 20500, 23.5, 7900, 205, 2);

-- deformed bars (JIS G 3112): nominal diameter mm, area of one bar cm2,
-- nominal perimeter cm
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (1, 'D10', 9.53, 0.7133, 3.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (2, 'D13', 12.7, 1.267, 4.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (3, 'D16', 15.9, 1.986, 5.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (4, 'D19', 19.1, 2.865, 6.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (5, 'D22', 22.2, 3.871, 7.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (6, 'D25', 25.4, 5.067, 8.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (7, 'D29', 28.6, 6.424, 9.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (8, 'D32', 31.8, 7.942, 10.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (9, 'D35', 34.9, 9.566, 11.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (10, 'D38', 38.1, 11.4, 12.0);
INSERT OR IGNORE INTO "鉄筋　異形鉄筋" VALUES (11, 'D41', 41.3, 13.4, 13.0);

-- round bars (JIS G 3112): diameter mm, area cm2, perimeter cm
INSERT OR IGNORE INTO "鉄筋　丸鋼" VALUES (1, 'φ9', 9, 0.6362, 2.83);
INSERT OR IGNORE INTO "鉄筋　丸鋼" VALUES (2, 'φ13', 13, 1.327, 4.08);

-- rolled H sections (JIS G 3192 sizes): H, B, t1 web, t2 flange, r fillet
-- in mm; A, Ix, Iy, Zx, Zy from the dimensions with the four fillets,
-- A = 2 B t2 + (H - 2 t2) t1 + (4 - pi) r^2, to four figures. The values
-- the standard's table does not print, from the plates alone as the steel
-- pages compute them (cm): J = (2 B t2^3 + (H - 2 t2) t1^3) / 3,
-- Zpx = t1 (H - 2 t2)^2 / 4 + B t2 (H - t2), Zpy = (2 t2 B^2 + (H - 2 t2)
-- t1^2) / 4, to four figures; Asx = Asy = A. Fibre sections start from the
-- plain bilinear rule of steel (1) and 4 fibres each way
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (1, 'H-200x100x5.5x8', 200, 100, 5.5, 8, 8, 26.67, 1806, 133.7, 180.6, 26.74, 4.434, 200.2, 41.39, 26.67, 26.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (2, 'H-200x200x8x12', 200, 200, 8, 12, 13, 63.53, 4716, 1602, 471.6, 160.2, 26.04, 513.2, 242.8, 63.53, 63.53, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (3, 'H-250x125x6x9', 250, 125, 6, 9, 8, 36.97, 3965, 293.5, 317.2, 46.96, 7.745, 351.9, 72.4, 36.97, 36.97, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (4, 'H-250x250x9x14', 250, 250, 9, 14, 13, 91.43, 10750, 3648, 859.9, 291.8, 51.13, 936.9, 442, 91.43, 91.43, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (5, 'H-300x150x6.5x9', 300, 150, 6.5, 9, 13, 46.78, 7209, 507.5, 480.6, 67.67, 9.871, 522.1, 104.2, 46.78, 46.78, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (6, 'H-300x300x10x15', 300, 300, 10, 15, 13, 118.5, 20190, 6753, 1346, 450.2, 76.5, 1465, 681.8, 118.5, 118.5, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (7, 'H-350x175x7x11', 350, 175, 7, 11, 13, 62.91, 13500, 984.2, 771.4, 112.5, 19.28, 840.8, 172.5, 62.91, 62.91, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (8, 'H-350x350x12x19', 350, 350, 12, 19, 13, 171.9, 39850, 13580, 2277, 776.2, 178, 2493, 1175, 171.9, 171.9, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (9, 'H-400x200x8x13', 400, 200, 8, 13, 13, 83.37, 23460, 1736, 1173, 173.6, 35.68, 1286, 266, 83.37, 83.37, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (10, 'H-400x400x13x21', 400, 400, 13, 21, 22, 218.7, 66620, 22410, 3331, 1121, 273.2, 3600, 1695, 218.7, 218.7, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (11, 'H-450x200x9x14', 450, 200, 9, 14, 13, 95.43, 32890, 1870, 1462, 187, 46.84, 1621, 288.5, 95.43, 95.43, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (12, 'H-500x200x10x16', 500, 200, 10, 16, 13, 112.3, 46810, 2138, 1872, 213.8, 70.21, 2096, 331.7, 112.3, 112.3, 1, 4, 4);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (13, 'H-600x200x11x17', 600, 200, 11, 17, 13, 131.7, 75560, 2274, 2519, 227.4, 90.62, 2863, 357.1, 131.7, 131.7, 1, 4, 4);

-- circular hollow sections (JIS G 3444 sizes): D, t in mm; A = pi (D^2 -
-- d^2) / 4, I = pi (D^4 - d^4) / 64, Z = I / (D / 2) in cm, d = D - 2 t,
-- to four figures; J = 2 I, Zp = (D^3 - d^3) / 6, As = A; fibre sections
-- of the plain bilinear rule (1) with 12 fibres
INSERT OR IGNORE INTO "断面　鋼管" VALUES (1, 'φ-48.6x2.3', 48.6, 2.3, 3.345, 8.987, 3.698, 17.97, 4.935, 3.345, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (2, 'φ-60.5x3.2', 60.5, 3.2, 5.76, 23.72, 7.84, 47.43, 10.52, 5.76, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (3, 'φ-76.3x3.2', 76.3, 3.2, 7.349, 49.18, 12.89, 98.36, 17.11, 7.349, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (4, 'φ-89.1x3.2', 89.1, 3.2, 8.636, 79.76, 17.9, 159.5, 23.62, 8.636, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (5, 'φ-101.6x4', 101.6, 4, 12.26, 146.3, 28.8, 292.6, 38.12, 12.26, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (6, 'φ-114.3x4.5', 114.3, 4.5, 15.52, 234.3, 41, 468.6, 54.28, 15.52, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (7, 'φ-139.8x4.5', 139.8, 4.5, 19.13, 438.2, 62.69, 876.3, 82.41, 19.13, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (8, 'φ-165.2x5', 165.2, 5, 25.16, 808.1, 97.83, 1616, 128.4, 25.16, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (9, 'φ-190.7x5.3', 190.7, 5.3, 30.87, 1327, 139.2, 2655, 182.2, 30.87, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (10, 'φ-216.3x6', 216.3, 6, 39.64, 2193, 202.8, 4386, 265.4, 39.64, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (11, 'φ-267.4x6', 267.4, 6, 49.27, 4211, 314.9, 8421, 410.1, 49.27, 1, 12);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (12, 'φ-318.5x6.9', 318.5, 6.9, 67.55, 8202, 515, 16400, 670.1, 67.55, 1, 12);

-- square and rectangular hollow sections (JIS G 3466 sizes, STKR): D, B,
-- t in mm, r the outer corner radius 2 t (the inner t) of the standard's
-- section values; A, Ix, Iy, Zx = Ix / (D / 2), Zy = Iy / (B / 2) from the
-- dimensions with the four rounded corners, to four figures. From the
-- plates alone as the steel pages compute them (cm, square corners): J =
-- 4 (B - t)^2 (D - t)^2 t / (2 ((B - t) + (D - t))), Zpx = t (D - 2 t)^2 / 2
-- + B t (D - t), Zpy = t (B - 2 t)^2 / 2 + D t (B - t); Asx = Asy = A;
-- fibre sections of the plain bilinear rule (1) with 4 fibres a plate
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (1, '□-50x50x2.3', 50, 50, 2.3, 4.6, 4.252, 15.86, 15.86, 6.343, 6.343, 24.96, 7.856, 7.856, 4.252, 4.252, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (2, '□-60x60x2.3', 60, 60, 2.3, 4.6, 5.172, 28.31, 28.31, 9.437, 9.437, 44.18, 11.49, 11.49, 5.172, 5.172, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (3, '□-60x60x3.2', 60, 60, 3.2, 6.4, 7.007, 36.94, 36.94, 12.31, 12.31, 58.64, 15.5, 15.5, 7.007, 7.007, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (4, '□-75x75x2.3', 75, 75, 2.3, 4.6, 6.552, 57.1, 57.1, 15.23, 15.23, 88.38, 18.24, 18.24, 6.552, 6.552, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (5, '□-75x75x3.2', 75, 75, 3.2, 6.4, 8.927, 75.53, 75.53, 20.14, 20.14, 118.4, 24.76, 24.76, 8.927, 8.927, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (6, '□-75x75x4.5', 75, 75, 4.5, 9, 12.17, 98.55, 98.55, 26.28, 26.28, 157.7, 33.59, 33.59, 12.17, 12.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (7, '□-100x100x2.3', 100, 100, 2.3, 4.6, 8.852, 139.7, 139.7, 27.95, 27.95, 214.5, 32.94, 32.94, 8.852, 8.852, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (8, '□-100x100x3.2', 100, 100, 3.2, 6.4, 12.13, 187.3, 187.3, 37.46, 37.46, 290.3, 44.99, 44.99, 12.13, 12.13, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (9, '□-100x100x4.5', 100, 100, 4.5, 9, 16.67, 249.3, 249.3, 49.86, 49.86, 391.9, 61.61, 61.61, 16.67, 16.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (10, '□-100x100x6', 100, 100, 6, 12, 21.63, 311.5, 311.5, 62.29, 62.29, 498.4, 79.63, 79.63, 21.63, 21.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (11, '□-125x125x3.2', 125, 125, 3.2, 6.4, 15.33, 375.6, 375.6, 60.1, 60.1, 578.2, 71.23, 71.23, 15.33, 15.33, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (12, '□-125x125x4.5', 125, 125, 4.5, 9, 21.17, 505.8, 505.8, 80.93, 80.93, 787.4, 98.06, 98.06, 21.17, 21.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (13, '□-125x125x6', 125, 125, 6, 12, 27.63, 640.9, 640.9, 102.5, 102.5, 1011, 127.6, 127.6, 27.63, 27.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (14, '□-150x150x4.5', 150, 150, 4.5, 9, 25.67, 896.3, 896.3, 119.5, 119.5, 1386, 142.9, 142.9, 25.67, 25.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (15, '□-150x150x6', 150, 150, 6, 12, 33.63, 1146, 1146, 152.8, 152.8, 1792, 186.7, 186.7, 33.63, 33.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (16, '□-150x150x9', 150, 150, 9, 18, 48.67, 1577, 1577, 210.2, 210.2, 2523, 268.8, 268.8, 48.67, 48.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (17, '□-175x175x4.5', 175, 175, 4.5, 9, 30.17, 1449, 1449, 165.6, 165.6, 2230, 196.3, 196.3, 30.17, 30.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (18, '□-175x175x6', 175, 175, 6, 12, 39.63, 1864, 1864, 213, 213, 2896, 257.2, 257.2, 39.63, 39.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (19, '□-200x200x4.5', 200, 200, 4.5, 9, 34.67, 2192, 2192, 219.2, 219.2, 3362, 258, 258, 34.67, 34.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (20, '□-200x200x6', 200, 200, 6, 12, 45.63, 2833, 2833, 283.3, 283.3, 4381, 338.8, 338.8, 45.63, 45.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (21, '□-200x200x9', 200, 200, 9, 18, 66.67, 3989, 3989, 398.9, 398.9, 6271, 492.9, 492.9, 66.67, 66.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (22, '□-200x200x12', 200, 200, 12, 24, 86.53, 4984, 4984, 498.4, 498.4, 7974, 637.1, 637.1, 86.53, 86.53, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (23, '□-250x250x6', 250, 250, 6, 12, 57.63, 5672, 5672, 453.8, 453.8, 8716, 535.9, 535.9, 57.63, 57.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (24, '□-250x250x9', 250, 250, 9, 18, 84.67, 8093, 8093, 647.5, 647.5, 12600, 784.5, 784.5, 84.67, 84.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (25, '□-250x250x12', 250, 250, 12, 24, 110.5, 10250, 10250, 820.3, 820.3, 16180, 1020, 1020, 110.5, 110.5, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (26, '□-300x300x6', 300, 300, 6, 12, 69.63, 9964, 9964, 664.2, 664.2, 15250, 778, 778, 69.63, 69.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (27, '□-300x300x9', 300, 300, 9, 18, 102.7, 14340, 14340, 956.1, 956.1, 22180, 1144, 1144, 102.7, 102.7, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (28, '□-300x300x12', 300, 300, 12, 24, 134.5, 18330, 18330, 1222, 1222, 28670, 1494, 1494, 134.5, 134.5, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (29, '□-350x350x9', 350, 350, 9, 18, 120.7, 23180, 23180, 1325, 1325, 35690, 1570, 1570, 120.7, 120.7, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (30, '□-350x350x12', 350, 350, 12, 24, 158.5, 29820, 29820, 1704, 1704, 46340, 2057, 2057, 158.5, 158.5, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (31, '□-75x45x2.3', 75, 45, 2.3, 4.6, 5.172, 38.86, 17.61, 10.36, 7.825, 38.41, 13.22, 9.243, 5.172, 5.172, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (32, '□-100x50x2.3', 100, 50, 2.3, 4.6, 6.552, 84.83, 28.95, 16.97, 11.58, 68.71, 21.7, 13.34, 6.552, 6.552, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (33, '□-100x50x3.2', 100, 50, 3.2, 6.4, 8.927, 112.3, 37.95, 22.46, 15.18, 91.47, 29.51, 18.02, 8.927, 8.927, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (34, '□-100x50x4.5', 100, 50, 4.5, 9, 12.17, 146.6, 48.87, 29.32, 19.55, 120.5, 40.12, 24.26, 12.17, 12.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (35, '□-125x75x3.2', 125, 75, 3.2, 6.4, 12.13, 256.9, 116.8, 41.11, 31.15, 252.8, 51.74, 36.25, 12.13, 12.13, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (36, '□-125x75x4.5', 125, 75, 4.5, 9, 16.67, 342.4, 154.5, 54.78, 41.21, 340.1, 70.94, 49.46, 16.67, 16.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (37, '□-150x75x3.2', 150, 75, 3.2, 6.4, 13.73, 402, 137.4, 53.6, 36.65, 325.3, 68.23, 41.99, 13.73, 13.73, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (38, '□-150x100x3.2', 150, 100, 3.2, 6.4, 15.33, 488.2, 262.3, 65.09, 52.45, 530.5, 79.97, 60.48, 15.33, 15.33, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (39, '□-150x100x4.5', 150, 100, 4.5, 9, 21.17, 658.1, 352, 87.74, 70.39, 721, 110.2, 83.09, 21.17, 21.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (40, '□-150x100x6', 150, 100, 6, 12, 27.63, 834.7, 444.2, 111.3, 88.84, 923.8, 143.5, 107.8, 27.63, 27.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (41, '□-200x100x4.5', 200, 100, 4.5, 9, 25.67, 1331, 454.6, 133.1, 90.93, 1078, 170.1, 104.6, 25.67, 25.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (42, '□-200x100x6', 200, 100, 6, 12, 33.63, 1703, 576.9, 170.3, 115.4, 1386, 222.4, 136, 33.63, 33.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (43, '□-200x150x4.5', 200, 150, 4.5, 9, 30.17, 1761, 1135, 176.1, 151.3, 2136, 214, 175.7, 30.17, 30.17, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (44, '□-200x150x6', 200, 150, 6, 12, 39.63, 2268, 1457, 226.8, 194.3, 2771, 280.6, 229.9, 39.63, 39.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (45, '□-250x150x6', 250, 150, 6, 12, 45.63, 3886, 1768, 310.8, 235.8, 3818, 389.5, 273.1, 45.63, 45.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (46, '□-250x150x9', 250, 150, 9, 18, 66.67, 5478, 2473, 438.3, 329.7, 5441, 567.6, 395.7, 66.67, 66.67, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (47, '□-300x200x6', 300, 200, 6, 12, 57.63, 7370, 3962, 491.3, 396.2, 7999, 601.6, 455.2, 57.63, 57.63, 1, 4, 4);
INSERT OR IGNORE INTO "断面　角型鋼管" VALUES (48, '□-300x200x9', 300, 200, 9, 18, 84.67, 10530, 5631, 701.9, 563.1, 11540, 881.7, 664.8, 84.67, 84.67, 1, 4, 4);

-- the model kinds, row k + 1 the material dialog's choice k: the member
-- models (1 elastic, 11 and 12 fibre members with two and three sections),
-- shear, truss, cable and isolator models, the analogy models, the
-- arbitrary-type models (their own list gives the code), floor braces and
-- floor shear elements, the dampers and the active devices
INSERT OR IGNORE INTO "モデル" VALUES (1, '弾性部材モデル', 1);
INSERT OR IGNORE INTO "モデル" VALUES (2, 'せん断モデル', 2);
INSERT OR IGNORE INTO "モデル" VALUES (3, 'トラスモデル', 3);
INSERT OR IGNORE INTO "モデル" VALUES (4, 'ケーブルモデル', 4);
INSERT OR IGNORE INTO "モデル" VALUES (5, '免震モデル', 5);
INSERT OR IGNORE INTO "モデル" VALUES (6, 'ファイバーモデル（2断面）', 11);
INSERT OR IGNORE INTO "モデル" VALUES (7, 'ファイバーモデル（3断面）', 12);
INSERT OR IGNORE INTO "モデル" VALUES (8, 'アナロジーモデル（2断面）', 31);
INSERT OR IGNORE INTO "モデル" VALUES (9, 'アナロジーモデル（3断面）', 32);
INSERT OR IGNORE INTO "モデル" VALUES (10, '任意型部材モデル', 51);
INSERT OR IGNORE INTO "モデル" VALUES (11, '床ブレース', 3);
INSERT OR IGNORE INTO "モデル" VALUES (12, '床せん断要素', 2);
INSERT OR IGNORE INTO "モデル" VALUES (13, '速度依存型制振モデル', 6);
INSERT OR IGNORE INTO "モデル" VALUES (14, 'TMD・MTMD制振', 7);
INSERT OR IGNORE INTO "モデル" VALUES (15, '履歴減衰型制振モデル', 8);
INSERT OR IGNORE INTO "モデル" VALUES (16, 'パッシブ連結制振', 9);
INSERT OR IGNORE INTO "モデル" VALUES (17, 'AMD制振', 150);
INSERT OR IGNORE INTO "モデル" VALUES (18, 'セミアクティブ免振モデル', 151);
INSERT OR IGNORE INTO "モデル" VALUES (19, 'アクティブブレース', 152);
INSERT OR IGNORE INTO "モデル" VALUES (20, 'アクティブ連結制振モデル', 153);

-- timber species, in the order the wood dialogs number them. Fc, Ft, Fb,
-- Fs: the base strengths of the species' group for timber without a
-- grade, of the public notification on the base strengths of timber (建設
-- 省告示第1452号 of 2000, its table for 無等級材), in kN/cm2: あかまつ,
-- くろまつ, べいまつ 22.2, 17.7, 28.2, 2.4 N/mm2; からまつ, ひば, ひのき, べいひ
-- 20.7, 16.2, 26.7, 2.1; つが, べいつが 19.2, 14.7, 25.2, 2.1; もみ, えぞまつ,
-- とどまつ, べにまつ, すぎ, べいすぎ, スプルース 17.7, 13.5, 22.2, 1.8; くり, なら,
-- ぶな, けやき 21.0, 18.0, 29.4, 3.0. E: the Young's modulus of the group
-- (kN/cm2) of the Architectural Institute of Japan's standard for timber
-- structures (10, 9, 8 and 7 kN/mm2 for those four softwood groups, 8 for
-- the hardwoods), the top grade's; the wood dialogs take 100 and 200 off
-- for the lower grades. The fibre rule's strengths Pt and Pc of every grade
-- are the group's Ft and Fc, the notification giving no grades for them.
-- The species the notification's table does not name are listed without
-- values: the wood dialogs refuse them until their values are entered.
INSERT OR IGNORE INTO "木質　樹種" VALUES (1, 'べいまつ', 1000, 2.22, 1.77, 2.82, 0.24, NULL, 1.77, 1.77, 1.77, 2.22, 2.22, 2.22);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (2, 'ｿ連からまつ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (3, 'ﾀﾞﾌﾘｶからまつ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (4, 'ｻｻﾞﾝﾊﾟｲﾝ');
INSERT OR IGNORE INTO "木質　樹種" VALUES (5, 'ひば', 900, 2.07, 1.62, 2.67, 0.21, NULL, 1.62, 1.62, 1.62, 2.07, 2.07, 2.07);
INSERT OR IGNORE INTO "木質　樹種" VALUES (6, 'ひのき', 900, 2.07, 1.62, 2.67, 0.21, NULL, 1.62, 1.62, 1.62, 2.07, 2.07, 2.07);
INSERT OR IGNORE INTO "木質　樹種" VALUES (7, 'べいひ', 900, 2.07, 1.62, 2.67, 0.21, NULL, 1.62, 1.62, 1.62, 2.07, 2.07, 2.07);
INSERT OR IGNORE INTO "木質　樹種" VALUES (8, 'あかまつ', 1000, 2.22, 1.77, 2.82, 0.24, NULL, 1.77, 1.77, 1.77, 2.22, 2.22, 2.22);
INSERT OR IGNORE INTO "木質　樹種" VALUES (9, 'くろまつ', 1000, 2.22, 1.77, 2.82, 0.24, NULL, 1.77, 1.77, 1.77, 2.22, 2.22, 2.22);
INSERT OR IGNORE INTO "木質　樹種" VALUES (10, 'からまつ', 900, 2.07, 1.62, 2.67, 0.21, NULL, 1.62, 1.62, 1.62, 2.07, 2.07, 2.07);
INSERT OR IGNORE INTO "木質　樹種" VALUES (11, 'つが', 800, 1.92, 1.47, 2.52, 0.21, NULL, 1.47, 1.47, 1.47, 1.92, 1.92, 1.92);
INSERT OR IGNORE INTO "木質　樹種" VALUES (12, 'べいつが', 800, 1.92, 1.47, 2.52, 0.21, NULL, 1.47, 1.47, 1.47, 1.92, 1.92, 1.92);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (13, 'ｱﾗｽｶｲｴﾛｰｼｰﾀﾞｰ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (14, 'ﾗｼﾞｱｰﾀﾊﾟｲﾝ');
INSERT OR IGNORE INTO "木質　樹種" VALUES (15, 'もみ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" VALUES (16, 'えぞまつ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" VALUES (17, 'とどまつ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" VALUES (18, 'べにまつ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (19, 'おうしゅうあかまつ');
INSERT OR IGNORE INTO "木質　樹種" VALUES (20, 'すぎ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" VALUES (21, 'べいすぎ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" VALUES (22, 'ｽﾌﾟﾙｰｽ', 700, 1.77, 1.35, 2.22, 0.18, NULL, 1.35, 1.35, 1.35, 1.77, 1.77, 1.77);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (23, 'ﾛｯｼﾞﾎﾟｰﾙﾊﾟｲﾝ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (24, 'ﾎﾟﾝﾃﾞﾛｻﾊﾟｲﾝ');
INSERT OR IGNORE INTO "木質　樹種" VALUES (25, 'ぶな', 800, 2.1, 1.8, 2.94, 0.3, NULL, 1.8, 1.8, 1.8, 2.1, 2.1, 2.1);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (26, 'かば');
INSERT OR IGNORE INTO "木質　樹種" VALUES (27, 'けやき', 800, 2.1, 1.8, 2.94, 0.3, NULL, 1.8, 1.8, 1.8, 2.1, 2.1, 2.1);
INSERT OR IGNORE INTO "木質　樹種" VALUES (28, 'なら', 800, 2.1, 1.8, 2.94, 0.3, NULL, 1.8, 1.8, 1.8, 2.1, 2.1, 2.1);
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (29, 'しおじ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (30, 'たも');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (31, 'はるにれ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (32, 'いたやかえで');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (33, 'ｱﾋﾟﾄﾝ');
INSERT OR IGNORE INTO "木質　樹種" ("ID", "名称") VALUES (34, 'ﾗﾜﾝ');

-- wood shear panels: the panel sizes, each with its nailing table of the
-- same row ("木造PA" .. "木造P板K"), and the boards the nail table is keyed
-- by; the dialog matches them by these names. Widths and heights in cm,
-- one shaku (') taken as 30.3 cm; board kinds and thicknesses are not
-- entered.
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (1, '2''×6''版に釘ピッチ15cm', 60.6, 181.8);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (2, '2''×6''版に釘ピッチ7.5cm', 60.6, 181.8);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (3, '3''×2''版に釘ピッチ15cm', 90.9, 60.6);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (4, '3''×2''版に釘ピッチ7.5cm', 90.9, 60.6);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (5, '3''×3''版に釘ピッチ15cm', 90.9, 90.9);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (6, '3''×3''版に釘ピッチ7.5cm', 90.9, 90.9);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (7, '3''×6''版に釘ピッチ15cm', 90.9, 181.8);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (8, '3''×6''版に釘ピッチ7.5cm', 90.9, 181.8);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (9, '板0.4''×6''に釘2段', 181.8, 12.12);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (10, '板0.6''×6''に釘2段', 181.8, 18.18);
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称", "幅", "高さ") VALUES (11, '板1''×6''に釘2段', 181.8, 30.3);
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (1, '構造用合板(ラワン)(9mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (2, '構造用合板(ラワン)(12mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (3, '構造用合板(ラワン)(24mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (4, '構造用合板(ベイマツ)(9mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (5, '構造用合板(ベイマツ)(12mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (6, '構造用合板(ベイマツ)(24mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (7, 'OSB(9.5mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (8, '石膏ボード(12mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (9, '石膏ラスボード(12mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (10, '杉板(9mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (11, '杉板(12mm)');
INSERT OR IGNORE INTO "木造　パネル種類" ("ID", "名称") VALUES (12, '杉板(27mm)');

-- the nails of the boards (key "板" as the wood shear dialog lists them;
-- rows 6 and 7 the gypsum board's fasteners, where the dialog reads them):
-- the sizes of JIS A 5508 (N, CN and GNF nails, "GN40" the 38.1 mm gypsum
-- board nail), the nail of each board the one the public notification on
-- nailed walls and floors (建設省告示第1100号 of 2000) names for it: N50 for
-- 9 and 12 mm plywood, OSB and boards, N75 for 24 mm plywood and 27 mm
-- boards, GN40 for gypsum boards; CN50 beside N50. A screw has no JIS size:
-- its diameter is left out. The slip and strength values of a nail in its
-- board are the engineer's (no standard gives them): not entered, and the
-- panel's skeleton is not computed without them.
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (1, 'N50', 2.75, 50, 'ラワン(9mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (2, 'N50', 2.75, 50, 'ラワン(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (3, 'N75', 3.4, 75, 'ラワン(24mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (4, 'N50', 2.75, 50, 'ベイマツ(9mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (5, 'N75', 3.4, 75, 'ベイマツ(24mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (6, 'GN40', 2.34, 38.1, '石膏ボード(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (7, 'ボードピス(l=38mm)', NULL, 38, '石膏ボード(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (8, 'N50', 2.75, 50, 'OSB(9.5mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (9, 'GN40', 2.34, 38.1, '石膏ラスボード(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (10, 'N50', 2.75, 50, '杉板(9mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (11, 'N50', 2.75, 50, '杉板(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (12, 'N75', 3.4, 75, '杉板(27mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (13, 'CN50', 2.87, 50.8, 'ラワン(9mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (14, 'CN50', 2.87, 50.8, 'ラワン(12mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (15, 'CN50', 2.87, 50.8, 'ベイマツ(9mm)');
INSERT OR IGNORE INTO "木造　パネル釘種類" ("ID", "名称", "径", "長さ", "板") VALUES (16, 'CN50', 2.87, 50.8, 'OSB(9.5mm)');

-- the nailing tables of the panel sizes: per nailing its factors cK, cQ,
-- Cxy ("値1" to "値3") as the own-nailing computation of the wood shear
-- dialog gives them for the nails laid out as the name says, on the size's
-- width and height above: 3 lines of nails ("通り") on the panel's two
-- edges and centre, 1 cm from the edges; "縁" nails on each edge line at
-- the size's pitch, "中" on the centre line at twice the pitch, "下" and
-- "上下" nails on the bottom and top lines (川型 the vertical lines alone,
-- 山型 with the bottom line, 日型 with both), at the pitch as nearly as the
-- lines allow. A board (板) of 6' lies across 5 studs, with 2 nails on each
-- stud a quarter of its height from its edges and 1 cm from its ends.
INSERT OR IGNORE INTO "木造PA" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁13本 中7本', 1.67595, 0.0582174, 1.07677);
INSERT OR IGNORE INTO "木造PA" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁13本 中7本 下5本', 1.74066, 0.0603176, 1.08169);
INSERT OR IGNORE INTO "木造PA" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁13本 中7本 上下5本', 1.80359, 0.0639432, 1.05923);
INSERT OR IGNORE INTO "木造PB" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁25本 中13本', 3.16812, 0.108676, 1.09817);
INSERT OR IGNORE INTO "木造PB" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁25本 中13本 下9本', 3.38223, 0.115856, 1.10005);
INSERT OR IGNORE INTO "木造PB" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁25本 中13本 上下9本', 3.58815, 0.127435, 1.05981);
INSERT OR IGNORE INTO "木造PC" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁5本 中3本', 0.836505, 0.0338077, 1.05964);
INSERT OR IGNORE INTO "木造PC" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁5本 中3本 下7本', 1.12508, 0.0389998, 1.2999);
INSERT OR IGNORE INTO "木造PC" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁5本 中3本 上下7本', 1.52467, 0.0620292, 1.0901);
INSERT OR IGNORE INTO "木造PD" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁9本 中5本', 1.25542, 0.0499464, 1.17775);
INSERT OR IGNORE INTO "木造PD" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁9本 中5本 下13本', 1.95875, 0.0641445, 1.44851);
INSERT OR IGNORE INTO "木造PD" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁9本 中5本 上下13本', 3.03475, 0.123381, 1.12205);
INSERT OR IGNORE INTO "木造PE" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁7本 中4本', 1.25952, 0.0388988, 1.12707);
INSERT OR IGNORE INTO "木造PE" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁7本 中4本 下7本', 1.57813, 0.0445939, 1.25593);
INSERT OR IGNORE INTO "木造PE" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁7本 中4本 上下7本', 1.95272, 0.062126, 1.10374);
INSERT OR IGNORE INTO "木造PF" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁13本 中7本', 2.09586, 0.0634017, 1.18388);
INSERT OR IGNORE INTO "木造PF" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁13本 中7本 下13本', 2.90648, 0.0787743, 1.34779);
INSERT OR IGNORE INTO "木造PF" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁13本 中7本 上下13本', 3.9045, 0.124207, 1.10932);
INSERT OR IGNORE INTO "木造PG" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁13本 中7本', 2.09936, 0.0501413, 1.14306);
INSERT OR IGNORE INTO "木造PG" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁13本 中7本 下7本', 2.324, 0.0546164, 1.15836);
INSERT OR IGNORE INTO "木造PG" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁13本 中7本 上下7本', 2.5464, 0.0634282, 1.08663);
INSERT OR IGNORE INTO "木造PH" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 3通り 縁25本 中13本', 3.91, 0.091843, 1.17761);
INSERT OR IGNORE INTO "木造PH" ("ID", "名称", "値1", "値2", "値3") VALUES (2, '山型 3通り 縁25本 中13本 下13本', 4.50318, 0.103997, 1.18755);
INSERT OR IGNORE INTO "木造PH" ("ID", "名称", "値1", "値2", "値3") VALUES (3, '日型 3通り 縁25本 中13本 上下13本', 5.08929, 0.126916, 1.0875);
INSERT OR IGNORE INTO "木造P板I" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 5通り 各2本', 0.0415722, 0.0137202, 1.00379);
INSERT OR IGNORE INTO "木造P板J" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 5通り 各2本', 0.0621821, 0.0136816, 1.00415);
INSERT OR IGNORE INTO "木造P板K" ("ID", "名称", "値1", "値2", "値3") VALUES (1, '川型 5通り 各2本', 0.102708, 0.0135602, 1.00535);
