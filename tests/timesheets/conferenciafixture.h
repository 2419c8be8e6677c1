#pragma once
// The analytic billing check's small firm: lawyers "123" and "1234" of one
// group, a client in reais with two accounts (K1 with the group rate, a
// positive rate for PLAN and none for CONS; K2 without the group rate), and
// their entries of March 2026 (one of April).
#include "fichafixture.h"

namespace lavrix::test {

inline void fichaConferencia(db::Database& db, const char* advogado, const char* conta, const QDate& data, const char* tipo,
                             const char* tempo, const char* valor)
{
    timesheets::FichaTempo f = fichaTeste(QString::fromLatin1(advogado), QStringLiteral("C1"), data);
    f.prConta = QString::fromLatin1(conta);
    f.tipo = QString::fromLatin1(tipo);
    f.tempo = QString::fromLatin1(tempo);
    f.tempoSimplificado = QString::fromLatin1(tempo);
    f.valorT = *Currency::parse(QString::fromLatin1(valor));
    f.obs = QStringLiteral("Obs ") + QString::fromLatin1(tempo);
    timesheets::InsereFicha(db, f);
}

inline void criaConferencia(db::Database& db)
{
    db.exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv) VALUES ('123', 'Ana Souza', 'Ativo', 'SR'), "
            "('1234', 'Bia Lima', 'Ativo', 'SR')");
    db.exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'Real', 'R$')");
    db.exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Moeda) VALUES ('C1', 'Cliente Um', 'R$')");
    db.exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo) VALUES ('K1', 'C1', 'Mensal'), ('K2', 'C1', 'Mensal')");
    db.exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao, Contrato) VALUES "
            "('A1', 'C1', 'Consultivo', 'K1'), ('A2', 'C1', 'Contencioso', 'K2')");
    db.exec("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('CONS', 'Consulta'), ('PLAN', 'Plantão')");
    db.exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Advogado, Tipo_Servico, Valor) VALUES "
            "('K1', 'SR', NULL, 300), ('K1', 'SR', 'PLAN', 450), ('K1', 'SR', 'CONS', 0)");
    fichaConferencia(db, "123", "A1", QDate(2026, 3, 1), "CONS", "01:00", "100"); // Sunday
    fichaConferencia(db, "123", "A1", QDate(2026, 3, 2), "PLAN", "02:00", "200"); // the activity's rate
    fichaConferencia(db, "123", "A1", QDate(2026, 3, 3), "CONS", "07:05", "700");
    fichaConferencia(db, "123", "A2", QDate(2026, 3, 4), "CONS", "03:00", "300"); // no group rate
    fichaConferencia(db, "1234", "A1", QDate(2026, 3, 3), "CONS", "99:00", "10");
    fichaConferencia(db, "1234", "A1", QDate(2026, 3, 5), "CONS", "26:30", "10");
    fichaConferencia(db, "123", "A1", QDate(2026, 4, 1), "CONS", "01:00", "100"); // out of the period
}

} // namespace lavrix::test
