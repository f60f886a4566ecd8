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
-- steel grades
CREATE TABLE IF NOT EXISTS "材料　鉄" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "F" REAL, "G" REAL, "ポアソン比" REAL, "単位体積重量" REAL);
-- concrete grades
CREATE TABLE IF NOT EXISTS "材料　コンクリート" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "Fc" REAL, "E" REAL, "G" REAL, "ポアソン比" REAL, "単位体積重量" REAL);
-- reinforcing steel grades (main, secondary and shear reinforcement)
CREATE TABLE IF NOT EXISTS "材料　鉄筋" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "F" REAL);
-- member models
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
-- timber species
CREATE TABLE IF NOT EXISTS "木質　樹種" ("ID" INTEGER PRIMARY KEY, "名称" TEXT NOT NULL, "E" REAL, "Fc" REAL, "Ft" REAL, "Fb" REAL, "Fs" REAL, "比重" REAL);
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
-- G 3136, G 3106, G 3466, G 3444 and the BCR grade), 77 kN/m3
INSERT OR IGNORE INTO "材料　鉄" VALUES (1, 'SS400', 20500, 23.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (2, 'SN400B', 20500, 23.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (3, 'SN490B', 20500, 32.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (4, 'SM490A', 20500, 32.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (5, 'STKR400', 20500, 23.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (6, 'BCR295', 20500, 29.5, 7900, 0.3, 77);
INSERT OR IGNORE INTO "材料　鉄" VALUES (7, 'STK400', 20500, 23.5, 7900, 0.3, 77);

-- concrete grades: Fc in kN/cm2; E = 3.35e4 (gamma/24)^2 (Fc/60)^(1/3) N/mm2
-- with gamma = 24 kN/m3, in kN/cm2 (1/10 of N/mm2); G = E / (2 (1 + 0.2))
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (1, 'Fc18', 1.8, 2242.6, 934.4, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (2, 'Fc21', 2.1, 2360.8, 983.7, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (3, 'Fc24', 2.4, 2468.3, 1028.5, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (4, 'Fc27', 2.7, 2567.1, 1069.6, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (5, 'Fc30', 3, 2658.9, 1107.9, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (6, 'Fc33', 3.3, 2744.7, 1143.6, 0.2, 24);
INSERT OR IGNORE INTO "材料　コンクリート" VALUES (7, 'Fc36', 3.6, 2825.5, 1177.3, 0.2, 24);

-- reinforcing steel grades (JIS G 3112): E 20500 kN/cm2, F the lower bound
-- of the yield point
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (1, 'SD295A', 20500, 29.5);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (2, 'SD345', 20500, 34.5);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (3, 'SD390', 20500, 39);
INSERT OR IGNORE INTO "材料　鉄筋" VALUES (4, 'SR235', 20500, 23.5);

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
