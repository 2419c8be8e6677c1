/*
 * Translates the document screen's situation into the scope a security dialog starts with, and the
 * chosen scope into the field and value to be secured. SelecaoInicialSegurancaGed produces the
 * selection that PedidoSegurancaGedDe later reads, so owner and document ids travel in it between
 * the two steps.
 */
#include "documents/rules/segurancaged.h"

namespace lavrix::documents {

SelecaoSegurancaGed SelecaoInicialSegurancaGed(const QString& tabelaDono, const QString& codigoDono, bool comSelecao,
                                               const QString& nomeDocumento, int idDocumento)
{
    // Half an owner counts as none: both kind and code must be filled.
    const bool dono = !tabelaDono.isEmpty() && !codigoDono.isEmpty();
    SelecaoSegurancaGed s;
    if (dono) {
        s.telaDono = tabelaDono;
        s.identificacaoDono = codigoDono;
    }
    if (comSelecao) {
        s.nomeDocumento = nomeDocumento;
        s.idDocumento = idDocumento;
    }
    if (dono && !comSelecao) s.escopo = EscopoSegurancaGed::TodosRegistros;
    else if (comSelecao) s.escopo = EscopoSegurancaGed::RegistroSelecionado;
    else s.escopo = EscopoSegurancaGed::TipoGed;
    s.travada = !(dono && comSelecao);
    return s;
}

PedidoSegurancaGed PedidoSegurancaGedDe(EscopoSegurancaGed escopo, const SelecaoSegurancaGed& s, const QString& tipo,
                                        const QString& identificacao)
{
    // Fields a case does not set stay empty, and tabela keeps its default in all three.
    PedidoSegurancaGed p;
    switch (escopo) {
    case EscopoSegurancaGed::RegistroSelecionado:
        p.campo = QStringLiteral("ID_Doc");
        p.valor = QString::number(s.idDocumento);
        p.descricao = identificacao;
        break;
    case EscopoSegurancaGed::TodosRegistros:
        p.campo = QStringLiteral("Codigo_Or");
        p.valor = s.identificacaoDono;
        p.tabelaOr = s.telaDono;
        break;
    case EscopoSegurancaGed::TipoGed:
        p.campo = QStringLiteral("Tabela_Or");
        p.valor = tipo;
        p.tabelaOr = QStringLiteral("**");
        break;
    }
    return p;
}

} // namespace lavrix::documents
