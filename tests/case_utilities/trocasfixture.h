/*
 * Loads one fixed set of rows into the test database before each test and provides two readers
 * that turn query results into text for comparison. SetUp inserts only after the base class has
 * set itself up without a skip or fatal failure, and writes clients, lawyers and courts before the
 * folders that name them. A derived test then makes its change and reads the tables back through
 * coluna, or the audit rows through auditoria. The session fields set here live outside the
 * fixture object, so TearDown has to empty them.
 */
#pragma once
// The firm the swap tests start from: three clients with identifier
// accounts, their folders with expenses and time sheets, and three lawyers
// with folders in several courts (one kept in step by the synchronisation
// agent), open and closed deadlines with copies, contracts and hourly rates.
#include "support/screentest.h"

#include "core/session.h"
#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::test {

class TrocasFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // checked again here before any row is written.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().access = QStringLiteral("D9P9");
        core::session().userCode = QStringLiteral("ANA");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Ana Souza', 'Ana'), "
                  "('C2', 'Bia Lima', 'Bia'), ('C3', 'Caio Reis', 'Caio'), ('D''AVILA', 'Dora D''Ávila', 'Dora')");
        // The doubled quotes store the code D'AVILA, a key that breaks any SQL built by pasting it
        // in unescaped. Account codes repeat between clients: A1 and A2 belong to both C1 and C2,
        // while B1 exists only for C2, so an account is identified by client and code together.
        db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo) VALUES ('C1', 'A1'), ('C1', 'A2'), ('C2', 'B1'), "
                  "('C2', 'A1'), ('C2', 'A2')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo'), "
                  "('L2', 'Marta', 'Marta Reis', 'Ativo'), ('L3', 'Nina', 'Nina Dias', 'Ativo'), "
                  "('L4', 'Otto', 'Otto Velho', 'Inativo')");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal SP'), "
                  "('TJMG', 'Tribunal MG'), ('TRT2', 'Trabalho SP')");
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('São Paulo', 'SP'), ('D''Ávila', 'MG')");
        // The client swap's folders.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, PRConta) VALUES "
                  "('P1', 'P1', 'P1', 'C1', 'A1'), ('P2', 'P2', 'P2', 'C1', 'A2'), ('P3', 'P3', 'P3', 'C1', NULL), "
                  "('P9', 'P9', 'P9', 'C3', NULL)");
        db().exec("INSERT INTO Rirod_Debite (Pasta, Cliente, PRConta, Status, ValorT) VALUES ('P1', 'C1', 'A1', 0, 10), "
                  "('P2', 'C1', 'A2', 0, 20)");
        // The time sheet of P3 has a NULL account, as its folder does, so the case without an
        // account appears here too.
        db().exec("INSERT INTO Rirod_FichaT (Pasta, Cliente, PRConta, Advogado, Status) VALUES ('P1', 'C1', 'A1', 'L1', 0), "
                  "('P3', 'C1', NULL, 'L1', 0)");
        // The lawyer swap's folders.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Tribunal, Comarca, UF, "
                  "chaveSync) VALUES "
                  "('F1', 'F1', 'F1', 'C3', 'L1', 'TJSP', 'São Paulo', 'SP', NULL), "
                  "('F2', 'F2', 'F2', 'C3', 'L1', 'TJMG', 'D''Ávila', 'MG', ''), "
                  "('F3', 'F3', 'F3', 'C3', 'L1', 'TRT2', 'São Paulo', 'SP', NULL), "
                  "('F4', 'F4', 'F4', 'C3', 'L1', 'TJSP', 'São Paulo', 'SP', 'K-1'), "
                  "('F5', 'F5', 'F5', 'C3', 'L2', 'TJSP', 'São Paulo', 'SP', NULL)");
        // Values are folder, Advogado, Advogado_or, Status and Obs. Obs carries a label unique in
        // this table, because Ident is not known when the row is written. A4 has different people
        // in the two lawyer columns, L2 and L1, and A3 is the only row with Status 1.
        for (const char* prazo : {"('F1', 'L1', 'L1', 0, 'A1')", "('F4', 'L1', 'L1', 0, 'A2')", "('F1', 'L1', 'L1', 1, 'A3')",
                                  "('F5', 'L2', 'L1', 0, 'A4')", "('F3', 'L1', 'L1', 0, 'A5')", "('F2', 'L2', 'L2', 0, 'A6')"})
            db().exec(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Advogado_or, Status, Obs) VALUES ") +
                      QString::fromUtf8(prazo));
        // Ident is looked up through the Obs label. A label matching no deadline would insert
        // nothing and raise no error, so these must agree with the list above. A4 and A5 get no
        // copy.
        for (const char* copia : {"A1", "A2", "A3"})
            db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) "
                      "SELECT Ident, 'L1' FROM Rirod_Agenda_table WHERE Obs = :o",
                      {{"o", QString::fromLatin1(copia)}});
        db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) SELECT Ident, 'L2' FROM Rirod_Agenda_table "
                  "WHERE Obs = 'A6'");
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Responsavel) VALUES ('K1', 'C3', 'L1'), ('K2', 'C3', 'L2')");
        // Both rows hold the code L1 and differ only in Tipo, so a change that selects by Advogado
        // alone touches the Setor row as well.
        db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Advogado, Tipo) VALUES ('K1', 'L1', 'Advogado'), "
                  "('K1', 'L1', 'Setor')");
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp skipped or failed; clearing strings that were
        // never set does no harm.
        core::session().access.clear();
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }
    // One column of a table in key order, joined by ",".
    QString coluna(const QString& sql)
    {
        // The order comes from the ORDER BY in the caller's SQL. A NULL reads as an empty string,
        // so values 1, NULL, 2 give "1,,2".
        QStringList l;
        db::Query q = db().select(sql);
        while (q.next()) l << q.value(0).toString();
        return l.join(QLatin1Char(','));
    }
    // The audit rows of a file: "par1|par2|Cliente" each.
    QStringList auditoria(const QString& arquivo)
    {
        QStringList l;
        db::Query q = db().select("SELECT par1, par2, Cliente, Operacao, valor FROM Rirod_AUDIT WHERE Arquivo = :a",
                                  {{"a", arquivo}});
        while (q.next())
            l << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString() + '|' +
                     q.value(3).toString() + '|' + QString::number(q.value(4).toDouble());
        return l;
    }
};

} // namespace lavrix::test
