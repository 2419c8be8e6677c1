#pragma once
// The slip area's small services: the bank name of a bank number, the
// name look-ups shown beside filter fields, the lists of slip-issuing
// accounts and of payment document types the dialogs offer, and the slip
// manager's test whether any filter is filled.
#include "bankslips/record/boleto.h"
#include "bankslips/record/filtroboletos.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

// The bank's name by its number read as an integer ("001" and "1" are one
// bank); "NÃO IDENTIFICADO" for any other.
QString RetornaNomeBanco(const QString& numero);

QString RetornaNomeCliente(db::Database& db, const QString& cliente);
QString RetornaDescricaoProjetoConta(db::Database& db, const QString& codigo);
QString RetornaDescricaoBanco(db::Database& db, const QString& conta);
// The company name of the account's unit, or the firm's name when the
// account, its unit or the name is missing.
QString RetornaRazaoUnidadeBanco(db::Database& db, const QString& conta, const QString& nomeFirma);
// The unit of the account whose code is exactly the one given.
QString RetornaUnidadeBanco(db::Database& db, const QString& conta);

// The slip-issuing accounts in the combo's order, each with its item text
// ("<Descricao>  Agência <agência>  Conta <conta>"), and the item to select
// (-1: none).
struct ItemContaBancaria {
    ContaBancaria conta;
    QString texto;
};
struct ListaContasBancarias {
    QList<ItemContaBancaria> itens;
    int selecionado = -1;
};
ListaContasBancarias CarregaContasBancarias(db::Database& db, const QString& contaSelecionada);

// The payment document types, each with its item "<Codigo> - <Descricao>".
struct ItemTipoDocumento {
    TipoDocumento tipo;
    QString texto;
};
QList<ItemTipoDocumento> CarregaTiposDocumento(db::Database& db);

// Whether any filter counts (the e-mail choice alone does not).
bool FiltroPreenchido(const FiltroBoletos& f);

} // namespace lavrix::bankslips
