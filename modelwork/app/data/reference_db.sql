-- The reference database of the model builder: the catalogues its section,
-- material and member-model dialogs read (steel sections, materials, bars,
-- hysteresis and spring kinds, timber data). The program creates the
-- database from this text when it finds none; the rows are public
-- standard data entered by the project. Every table has an ID and a name
-- ("名称"); the catalogues are read in ID order.

-- rolled H sections, mm and cm units of the catalogues; read in ID order
CREATE TABLE IF NOT EXISTS "断面　Ｈ形鋼" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "H" REAL, "B" REAL, "t1" REAL, "t2" REAL, "r" REAL, "A" REAL, "Ix" REAL, "Iy" REAL, "Zx" REAL, "Zy" REAL);
-- square and rectangular hollow sections
CREATE TABLE IF NOT EXISTS "断面　角型鋼管" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "D" REAL, "B" REAL, "t" REAL, "r" REAL, "A" REAL, "Ix" REAL, "Iy" REAL, "Zx" REAL, "Zy" REAL);
-- circular hollow sections
CREATE TABLE IF NOT EXISTS "断面　鋼管" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "D" REAL, "t" REAL, "A" REAL, "I" REAL, "Z" REAL);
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
-- panel nail kinds
CREATE TABLE IF NOT EXISTS "木造　パネル釘種類" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "径" REAL, "長さ" REAL);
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
-- A = 2 B t2 + (H - 2 t2) t1 + (4 - pi) r^2, to four figures
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (1, 'H-200x100x5.5x8', 200, 100, 5.5, 8, 8, 26.67, 1806, 133.7, 180.6, 26.74);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (2, 'H-200x200x8x12', 200, 200, 8, 12, 13, 63.53, 4716, 1602, 471.6, 160.2);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (3, 'H-250x125x6x9', 250, 125, 6, 9, 8, 36.97, 3965, 293.5, 317.2, 46.96);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (4, 'H-250x250x9x14', 250, 250, 9, 14, 13, 91.43, 10750, 3648, 859.9, 291.8);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (5, 'H-300x150x6.5x9', 300, 150, 6.5, 9, 13, 46.78, 7209, 507.5, 480.6, 67.67);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (6, 'H-300x300x10x15', 300, 300, 10, 15, 13, 118.5, 20190, 6753, 1346, 450.2);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (7, 'H-350x175x7x11', 350, 175, 7, 11, 13, 62.91, 13500, 984.2, 771.4, 112.5);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (8, 'H-350x350x12x19', 350, 350, 12, 19, 13, 171.9, 39850, 13580, 2277, 776.2);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (9, 'H-400x200x8x13', 400, 200, 8, 13, 13, 83.37, 23460, 1736, 1173, 173.6);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (10, 'H-400x400x13x21', 400, 400, 13, 21, 22, 218.7, 66620, 22410, 3331, 1121);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (11, 'H-450x200x9x14', 450, 200, 9, 14, 13, 95.43, 32890, 1870, 1462, 187);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (12, 'H-500x200x10x16', 500, 200, 10, 16, 13, 112.3, 46810, 2138, 1872, 213.8);
INSERT OR IGNORE INTO "断面　Ｈ形鋼" VALUES (13, 'H-600x200x11x17', 600, 200, 11, 17, 13, 131.7, 75560, 2274, 2519, 227.4);

-- circular hollow sections (JIS G 3444 sizes): D, t in mm; A = pi (D^2 -
-- d^2) / 4, I = pi (D^4 - d^4) / 64, Z = I / (D / 2) in cm, d = D - 2 t,
-- to four figures
INSERT OR IGNORE INTO "断面　鋼管" VALUES (1, 'φ-48.6x2.3', 48.6, 2.3, 3.345, 8.987, 3.698);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (2, 'φ-60.5x3.2', 60.5, 3.2, 5.76, 23.72, 7.84);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (3, 'φ-76.3x3.2', 76.3, 3.2, 7.349, 49.18, 12.89);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (4, 'φ-89.1x3.2', 89.1, 3.2, 8.636, 79.76, 17.9);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (5, 'φ-101.6x4', 101.6, 4, 12.26, 146.3, 28.8);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (6, 'φ-114.3x4.5', 114.3, 4.5, 15.52, 234.3, 41);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (7, 'φ-139.8x4.5', 139.8, 4.5, 19.13, 438.2, 62.69);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (8, 'φ-165.2x5', 165.2, 5, 25.16, 808.1, 97.83);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (9, 'φ-190.7x5.3', 190.7, 5.3, 30.87, 1327, 139.2);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (10, 'φ-216.3x6', 216.3, 6, 39.64, 2193, 202.8);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (11, 'φ-267.4x6', 267.4, 6, 49.27, 4211, 314.9);
INSERT OR IGNORE INTO "断面　鋼管" VALUES (12, 'φ-318.5x6.9', 318.5, 6.9, 67.55, 8202, 515);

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

-- wood shear panels: the panel sizes, each with its nailing table of the
-- same row ("木造PA" .. "木造P板K"), and the boards the nail table is keyed
-- by; the dialog matches them by these names. Dimensions, board kinds,
-- nails and nailing factors are not entered.
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (1, '2''×6''版に釘ピッチ15cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (2, '2''×6''版に釘ピッチ7.5cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (3, '3''×2''版に釘ピッチ15cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (4, '3''×2''版に釘ピッチ7.5cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (5, '3''×3''版に釘ピッチ15cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (6, '3''×3''版に釘ピッチ7.5cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (7, '3''×6''版に釘ピッチ15cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (8, '3''×6''版に釘ピッチ7.5cm');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (9, '板0.4''×6''に釘2段');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (10, '板0.6''×6''に釘2段');
INSERT OR IGNORE INTO "木造　パネル寸法" ("ID", "名称") VALUES (11, '板1''×6''に釘2段');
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
