-- The advanced consolidated cash flow compares each launch type's period
-- with the monthly budget (per launch type, side, month, year, unit and
-- sector); the budget screens add their own columns to it.

*** 4.71.D001
CREATE TABLE IF NOT EXISTS rirod_orcames (
    tipolan VARCHAR(20) NOT NULL,
    tipo VARCHAR(1),
    mes SMALLINT NOT NULL,
    ano SMALLINT NOT NULL,
    unidade VARCHAR(25),
    setor VARCHAR(20),
    valor NUMERIC(18,4)
);
CREATE INDEX IF NOT EXISTS IX_rirod_orcames_Periodo ON rirod_orcames (tipolan, ano, mes);
///
