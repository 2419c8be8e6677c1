#pragma once
// The small registry every time-sheet test starts from: two lawyers, three
// clients, two folders, service types and sectors.
#include "support/dbtest.h"
#include "timesheets/data/fichatempo.h"

namespace lavrix::test {

inline void criaCadastrosFicha(db::Database& db)
{
    db.exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Setor) VALUES ('ANA', 'Ana Souza', 'Ativo', '1.1'), "
            "('BIA', 'Bia Lima', 'Ativo', '1.2')");
    db.exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Cliente Um', 'Cliente Um SA'), "
            "('C2', 'Cliente Dois', 'Cliente Dois SA'), ('C3', 'Cliente Tres', 'Cliente Tres SA')");
    db.exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES "
            "('P1', 'P1', 1, 'C1', 'Pasta um'), ('P2', 'P2', 2, 'C2', 'Pasta dois')");
    db.exec("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('CONS', 'Consulta'), ('REU', 'Reunião')");
    db.exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('1.1', 'Cível'), ('1.2', 'Trabalhista')");
    // Entries without a folder are allowed here (the folder rules have their own cases).
    db.exec("UPDATE Rirod_Default_ SET Permite_FT_NOID = 1");
    db.exec("UPDATE Rirod_Codigo SET padrao = 1 WHERE Codigo = 'CONS'");
}

// A stored entry with the given values (the rest as a new entry has them).
inline timesheets::FichaTempo fichaTeste(const QString& advogado, const QString& cliente, const QDate& data)
{
    timesheets::FichaTempo f;
    f.advogado = advogado;
    f.cliente = cliente;
    f.data = data;
    f.tipo = QStringLiteral("CONS");
    f.setor = QStringLiteral("1.1");
    f.usuario = advogado.toLower();
    f.tempo = QStringLiteral("01:30");
    f.tempoSimplificado = QStringLiteral("02:00");
    f.valor = Currency::fromRaw(150 * Currency::Scale);
    f.valorT = Currency::fromRaw(225 * Currency::Scale);
    return f;
}

} // namespace lavrix::test
