/*
 * Turns flags, rights and dates into what the expense screen enables, shows and captions. The
 * caller fills the input structs and applies the returned values. Results depend on those inputs
 * and, for the layout, on the profile looked up for the installation.
 */
#include "expenses/rules/estadoteladebite.h"

#include "expenses/rules/perfisdebite.h"

namespace lavrix::expenses {

BotoesDebite BotoesDoEstadoDebite(bool editando, bool canceladoVisivel, bool confirmaEdicao)
{
    BotoesDebite b;
    b.ok = true;
    b.gravar = editando;
    b.cancelar = editando;
    b.apagar = !editando;
    b.inserir = !editando;
    b.editar = !editando;
    b.cancelarDebite = !editando && canceladoVisivel;
    b.aguardDocumento = !editando;
    b.gradeEPainel = !editando;
    // With confirmaEdicao on, the panel stays closed until an edit or insert begins; with it off,
    // the panel is open in both states.
    b.painelRegistro = !confirmaEdicao || editando;
    return b;
}

bool AbaRegistroHabilitada(const AbaRegistroDebite& a)
{
    // Must come first: a record being edited keeps its tab whatever its status, so status 1 with
    // editando set still gives true.
    if (a.editando) return true;
    if (a.status == 1) return false;
    if (!a.acessoTodos && !a.criador) return false;
    if (a.segAlta && !a.acessoPagos && a.debPago.trimmed() == QLatin1String("S")) return false;
    return true;
}

LayoutTelaDebite LayoutDaTelaDebite(const DireitosTelaDebite& d)
{
    const ComportamentoDebite& p = ComportamentoDebiteDaInstalacao(d.instalacao);
    LayoutTelaDebite l;
    if (p.legendasResponsavel) {
        l.legendaAdvogado = QStringLiteral("Responsável");
        l.legendaAdvogadoCreditar = QStringLiteral("Responsável a creditar");
        l.legendaAdvServ = QStringLiteral("Responsável (se diferente do a creditar)");
    }
    if (d.layoutIntegracao) {
        l.legendaCliente = QStringLiteral("Coligada");
        l.legendaConta = QStringLiteral("Cliente");
        l.legendaTipo = QStringLiteral("Tipo de Pagamento");
        l.colunasIntegracaoOcultas = true;
    }
    if (!d.todosStatus) {
        l.escolhaTipo = false;
        l.filtroAdvogado = false;
        if (!(p.statusRestrito && d.statusRestrito)) {
            l.advogadoProprio = true;
            l.listaStatus = false;
        }
    }
    if (p.setorDesabilitado) l.setor = false;
    // Runs after the line above, so when a profile sets both flags the user's right decides.
    if (p.setorSomenteComP5E5) l.setor = d.setorQuillon;
    l.unidades = d.todasUnidades;
    l.pagoAoAdv = !d.bloquearPagoAoAdv;
    l.revisado = d.revisar;
    l.valoresCliente = d.valoresCliente;
    l.filtroValorCliente = d.filtroValorCliente;
    l.colunaStatusFatura = d.statusFatura && d.valoresCliente && !d.layoutIntegracao;
    l.listagemSimples = p.listagemSimples;
    l.comSubTotais = !p.listagemSimples;
    l.comNumeroProprio = p.comNumeroProprio;
    return l;
}

bool DataDebiteLiberada(const QDate& data, const QDate& fechamento, const QDate& bloqueioDebite)
{
    // Strictly after: an expense dated on the closing day itself is locked. An invalid date
    // compares below a valid one, so it is locked too.
    if (fechamento.isValid() && !(data > fechamento)) return false;
    return !bloqueioDebite.isValid() || data > bloqueioDebite;
}

} // namespace lavrix::expenses
