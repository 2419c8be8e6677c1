-- Lavrix database structure: the prognosis history of a folder (dated
-- prognosis values with currency and loss possibility, kept by hand from
-- the folder's "Processo" tab).
-- Versions 2.20.D001 on.

*** 2.20.D001
CREATE TABLE Rirod_Hist_ValorPrognostico (
  HVP_ID {{IDENTITY}},
  HVP_ID_P_ID INTEGER NOT NULL,
  HVP_ID_PS_ID INTEGER,
  HVP_ID_S_ID INTEGER,
  DataHistorico TIMESTAMP,
  VlPrognostico DOUBLE PRECISION,
  HVP_ID_M_ID INTEGER,
  Observacao TEXT,
  Inativo SMALLINT DEFAULT 0,
  DataCadastro TIMESTAMP DEFAULT ({{NOW}})
);
CREATE INDEX IX_Rirod_Hist_ValorPrognostico_Pasta ON Rirod_Hist_ValorPrognostico (HVP_ID_P_ID);
///
