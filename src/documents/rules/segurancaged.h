#pragma once
// What "Segurança" of the document screen offers: the choice the selection
// dialog opens on and whether it is locked, from the owner and the
// selection; and what the record-security editor receives for each choice.
#include <QString>

namespace lavrix::documents {

enum class EscopoSegurancaGed { RegistroSelecionado = 0, TodosRegistros = 1, TipoGed = 2 };

struct SelecaoSegurancaGed {
    EscopoSegurancaGed escopo = EscopoSegurancaGed::TipoGed;
    bool travada = true;
    QString telaDono, identificacaoDono; // the owner, when offered
    QString nomeDocumento;               // the current document, when offered
    int idDocumento = 0;
};

// ownerCompleto: TabelaDono and CodigoDono both set; comSelecao: a row selected.
SelecaoSegurancaGed SelecaoInicialSegurancaGed(const QString& tabelaDono, const QString& codigoDono, bool comSelecao,
                                               const QString& nomeDocumento, int idDocumento);

struct PedidoSegurancaGed {
    QString tabela = QStringLiteral("Rirod_Ged_main");
    QString campo, valor, tabelaOr, descricao;
};
// The editor's arguments for the choice (the kind for "Tipo de GED").
PedidoSegurancaGed PedidoSegurancaGedDe(EscopoSegurancaGed escopo, const SelecaoSegurancaGed& s, const QString& tipo,
                                        const QString& identificacao);

} // namespace lavrix::documents
