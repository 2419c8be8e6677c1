-- Lavrix database structure: the object value kinds and the installation's
-- configuration of the object value entries (the INSS and fee base columns
-- and the four formulas evaluated over each entry).
-- Versions 2.22.D001 on.

*** 2.22.D001
CREATE TABLE IF NOT EXISTS Rirod_Objetos_Valores_Display (OVD_Id {{IDENTITY}});
ALTER TABLE Rirod_Objetos_Valores_Display ADD COLUMN IF NOT EXISTS campo_objeto VARCHAR(70);
ALTER TABLE Rirod_Objetos_Valores_Display ADD COLUMN IF NOT EXISTS campo_display VARCHAR(50);
INSERT INTO Rirod_Objetos_Valores_Display (campo_objeto, campo_display)
  SELECT k.campo_objeto, k.campo_display FROM (
    SELECT 'ValorObj' AS campo_objeto, 'Valor' AS campo_display
    UNION ALL SELECT 'ValorPObj', 'Valor Provável'
    UNION ALL SELECT 'ValorCond_O', 'Valor arbitrado'
    UNION ALL SELECT 'ValorFinal_O', 'Valor final') k
  WHERE NOT EXISTS (SELECT 1 FROM Rirod_Objetos_Valores_Display d WHERE d.campo_objeto = k.campo_objeto);
CREATE TABLE IF NOT EXISTS Rirod_Objetos_Valores_Config (OVC_Id {{IDENTITY}});
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS campo_calc_inss VARCHAR(70);
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS campo_calc_honorario VARCHAR(70);
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS formula_calc_1 VARCHAR(255);
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS formula_calc_2 VARCHAR(255);
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS formula_calc_3 VARCHAR(255);
ALTER TABLE Rirod_Objetos_Valores_Config ADD COLUMN IF NOT EXISTS formula_calc_4 VARCHAR(255);
///
