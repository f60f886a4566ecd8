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
