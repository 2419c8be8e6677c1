#pragma once
// What an invoice prints on a pre-printed form: the header columns, the
// responsible person of a client account, and the items in their order;
// and the template of the invoice's unit.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::invoices {

struct ItemFormularioNotaF {
    double quantidade = 0;
    QString descricao;
    Currency valorUnitario, valor;
    Currency rPis, rCofins, rInss, rIss, rIrrf, rCsll;
};

struct NotaFormulario {
    QString numero, cliente, dup, fatura, unidade;
    QString nome, endereco, bairro, cidade, cep, uf, ie;
    QString obs, condPagamento;
    QDate data, vencimento;
    // NULL stays unset: the form prints "0,00".
    std::optional<Currency> valor, valorFatura, retencoes, valorLiquido, valorIss;
    bool usaPRConta = false;
    QString nomeResp, cpfResp, enderecoResp, bairroResp, cidadeResp, cepResp, ufResp;
    QList<ItemFormularioNotaF> itens;  // by their code
};

// The invoice of that number with its items; nullopt when it is not stored.
std::optional<NotaFormulario> LeNotaFormulario(db::Database& db, const QString& numero);

// The template the unit names (Pathnotaf) when the unit is a leaf (its code
// does not end in ".") and names one; empty otherwise.
QString ModeloFormularioUnidade(db::Database& db, const QString& unidade);

} // namespace lavrix::invoices
