#pragma once
// What other screens ask of the label layout dialog ("TFrmEtiquetaPadrao",
// created by name with createScreenWith): the labels of a list of records.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace lavrix::ui_common {

struct PedidoEtiquetas {
    QString nomeTabela;          // the entity whose layouts are offered ("Clientes")
    QString campoChave;          // the records' key field ("Codigo")
    bool escolheTipo = false;    // the layout kind choice shown (otherwise "Normal" only)
    // The caller's records to print: the columns, one value list per record
    // in the columns' order, and the display labels of the columns
    // (column, label) offered to the layouts (a column without one is
    // offered under its own name).
    QStringList colunas;
    QList<QVariantList> linhas;
    QList<QPair<QString, QString>> rotulos;
    // The dialog runs modally inside IniciaEtiquetas (the caller does not
    // show it) and answers whether a label run reached the report runner.
    bool modal = false;
};

// The client and supplier columns the labels offer, with their display
// labels (the client registry and the financial labels).
inline const QList<QPair<QString, QString>>& rotulosEtiquetaClientes()
{
    static const QList<QPair<QString, QString>> r = {
        {QStringLiteral("Codigo"), QStringLiteral("Código")},
        {QStringLiteral("Nome"), QStringLiteral("Nome")},
        {QStringLiteral("Razao"), QStringLiteral("Razão Social")},
        {QStringLiteral("Endereco"), QStringLiteral("Endereço")},
        {QStringLiteral("Numero"), QStringLiteral("Número")},
        {QStringLiteral("Complemento"), QStringLiteral("Complemento")},
        {QStringLiteral("Bairro"), QStringLiteral("Bairro")},
        {QStringLiteral("Cidade"), QStringLiteral("Cidade")},
        {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
        {QStringLiteral("Pais"), QStringLiteral("País")},
        {QStringLiteral("Cob_Endereco"), QStringLiteral("Endereço de Cobrança")},
        {QStringLiteral("Cob_numero"), QStringLiteral("Número de Cobrança")},
        {QStringLiteral("Cob_Complemento"), QStringLiteral("Complemento de Cobrança")},
        {QStringLiteral("Cob_Bairro"), QStringLiteral("Bairro de Cobrança")},
        {QStringLiteral("Cob_Cidade"), QStringLiteral("Cidade de Cobrança")},
        {QStringLiteral("Cob_cep"), QStringLiteral("CEP de Cobrança")},
        {QStringLiteral("Cob_UF"), QStringLiteral("UF de Cobrança")},
        {QStringLiteral("Cob_pais"), QStringLiteral("País de Cobrança")},
        {QStringLiteral("Fone1"), QStringLiteral("Telefone 1")},
        {QStringLiteral("Fone2"), QStringLiteral("Telefone 2")},
        {QStringLiteral("Fax"), QStringLiteral("Fax")},
        {QStringLiteral("Inscricao"), QStringLiteral("Inscrição Estadual")},
        {QStringLiteral("Contato"), QStringLiteral("Contato")},
        {QStringLiteral("Status"), QStringLiteral("Status")},
        {QStringLiteral("Banco1"), QStringLiteral("Banco")},
        {QStringLiteral("E_mail"), QStringLiteral("E_Mail")},
        {QStringLiteral("Desconto"), QStringLiteral("Desconto")},
        {QStringLiteral("DiaFat"), QStringLiteral("Dia da Fatura")},
        {QStringLiteral("Dt_cad"), QStringLiteral("Data de Cadastro")},
    };
    return r;
}

class TelaEtiquetaPadrao {
public:
    virtual ~TelaEtiquetaPadrao() = default;
    // Prepares the labels of the request; with `modal` runs the dialog and
    // answers whether the labels were printed (false otherwise).
    virtual bool IniciaEtiquetas(const PedidoEtiquetas& pedido) = 0;
};

} // namespace lavrix::ui_common
