-- Service orders to correspondents: the lawyers who receive orders sent to
-- the back office (the back-office list of the order dialog).

*** 2.00.D001
ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS RecebeOSBackOffice SMALLINT DEFAULT 0;
///
