-- Lavrix database structure: what the tuition-collection extras of a
-- settlement read. Versions 3.79.D001 on.

*** 3.79.D001
-- The tuition-collection configuration of a client: the entry types of the
-- passed-on interest (its payable and its payment row), of the fee's
-- interest, of tuition invoices and of the payables of the taxes withheld
-- on them. The import screens maintain it.
CREATE TABLE IF NOT EXISTS Rirod_ConfigWendal (
  codigo {{IDENTITY}},
  cliente VARCHAR(70)
);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS cliente VARCHAR(70);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_juros_pagar VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_juros_repasse VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_juros_hono VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_fat_aluno VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_IRRF VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_COFINS VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_CSLL VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_PIS VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_ISS VARCHAR(20);
ALTER TABLE Rirod_ConfigWendal ADD COLUMN IF NOT EXISTS tipo_lan_INSS VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_Rirod_ConfigWendal_Cliente ON Rirod_ConfigWendal (cliente);
-- The imported agreements: the firm's share of an agreement's interest, in
-- percent, by folder.
CREATE TABLE IF NOT EXISTS Rirod_Imp_Wendal_Acordos (
  codigo_comp VARCHAR(50)
);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS codigo_comp VARCHAR(50);
ALTER TABLE Rirod_Imp_Wendal_Acordos ADD COLUMN IF NOT EXISTS PercentualHonorarios NUMERIC(18,4);
CREATE INDEX IF NOT EXISTS IX_Rirod_Imp_Wendal_Acordos_Pasta ON Rirod_Imp_Wendal_Acordos (codigo_comp);
///
