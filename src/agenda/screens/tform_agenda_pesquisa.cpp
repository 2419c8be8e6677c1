// The agenda screen's openings (from the menu and from other screens), the
// filters as the search reads them, the search itself and the listing
// following its focused entry.
#include "agenda/screens/tform_agenda.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/listagemagenda.h"
#include "agenda/screens/painelcopiasprazo.h"
#include "agenda/screens/painelcumprimento.h"
#include "agenda/screens/painelhistoricoprazo.h"
#include "agenda/screens/painellistagemagenda.h"
#include "agenda/screens/painelpesquisaagenda.h"
#include "agenda/screens/painelregistroprazo.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/log.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/search/pesquisas.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

// Tells whether the folder can be changed, as the last opening left it: inicia allows it,
// IniciaExt decides by its caller argument and IniciaExtGorsk forbids it.
bool TForm_Agenda::pastaEditavel() { return s_pastaEditavel; }

void TForm_Agenda::posiciona(int ident) { m_listagemPainel->posiciona(ident); }

// Brings the grid up to date: the search runs again when the focused entry
// has no number yet or "Forçar atualização no Grid" is checked (then the
// focus goes to the saved number, or to the row that followed the focused
// one); otherwise the rows are read again in place.
void TForm_Agenda::AtualizaListaPrazos(bool focoSemNumero)
{
    const bool forcar = m_pesquisa->forcaAtualizacao();
    if (!forcar && !focoSemNumero && m_listagem->isActive() && !m_listagem->isEmpty() &&
        m_listagem->value(s("Ident")).toInt() > 0) {
        {
            // While m_mostrando is true, depoisDeRolar does not load records, so cursor moves
            // during the refresh do not replace the one on screen. The inner block ends before
            // posiciona, which restores normal following for the final position.
            const QScopedValueRollback<bool> suspenso(m_mostrando, true);
            m_listagem->refresh();
        }
        posiciona(m_numeroSalvo);
        return;
    }
    // Worked out before Abre closes the listing, while the following rows can still be read. Rows
    // without a number give 0 and are passed over: with 10 focused and 0 and 12 after it, the
    // result is 12.
    int seguinte = 0;
    if (forcar && m_listagem->isActive() && !m_listagem->isEmpty()) {
        for (int linha = m_listagem->row() + 1; linha < m_listagem->recordCount() && seguinte == 0; ++linha)
            seguinte = db::RecordView(*m_listagem, linha).value(s("Ident")).toInt();
    }
    Abre(m_incluiuInseridoPor);
    if (m_listagem->isActive() && m_listagem->locate(s("Ident"), m_numeroSalvo))
        posiciona(m_numeroSalvo);
    else if (seguinte > 0) {
        m_numeroSalvo = seguinte;
        posiciona(seguinte);
    }
}

// --- entry operations ---

void TForm_Agenda::inicia()
{
    s_pastaEditavel = true;
    m_pesquisa->ajustaStatusInicial();
    preparaGrid(true);
    HabilitaOpcoesCumprirPrazo();
    ui_common::CarregaFiltrosPesquisa(this);
}


// The "checa" filters: open entries due up to today, copies included.
bool TForm_Agenda::escolheAdvogadoChecagem(const QString& advogado)
{
    // False tells the opening method that the screen has already been closed, so it has to return
    // at once without running a search.
    if (advogado.isEmpty()) {
        fecha();
        return false;
    }
    m_pesquisa->selecionaPrazoPara(advogado);
    return true;
}


// Opens the screen for another screen, with the filters taken from the arguments. False means it
// closed itself: a "checa" opening without a lawyer, without pending entries, or turned down by
// the user.
bool TForm_Agenda::IniciaExt(const QString& cliente, const QString& advogado, const QString& pasta, const QString& modo,
                             int prazo, int movimentacao, int indiceStatus, int chamador)
{
    preparaGrid(false);
    // filtroAtual copies this text into every search, so the deadline the screen was opened for
    // stays among the numbers handed to it.
    if (prazo > 0) m_numerosCriados = QString::number(prazo);
    s_pastaEditavel = chamador != 0;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->marcaStatusAbertura(indiceStatus, modo == QLatin1String("prazoPasta"));
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (!checa) {
        if (!advogado.isEmpty()) m_pesquisa->selecionaPrazoPara(advogado);
        if (!cliente.isEmpty()) m_pesquisa->defineCliente(cliente);
        Abre(false, modo);
    } else {
        m_pesquisa->filtrosChecagem();
        // The same choice goes to the count and to the search, so that the question about due
        // entries and the listing shown afterwards follow one rule on who inserted them.
        const bool semInseridoPor = TemAjusteAgenda(instalacao(), DiferencaAgenda::PendentesSemInseridoPor);
        if (core::ContaPrazosPendentes(advogado, !semInseridoPor) == 0) {
            fecha();
            return false;
        }
        if (!ui::confirm(s("Existem prazos vencendo ou vencidos. Deseja vê-los agora?"))) {
            fecha();
            return false;
        }
        if (!semInseridoPor) {
            m_pesquisa->periodoChecagem();
            Abre(true, modo);
        } else {
            Abre(false, modo);
        }
    }
    PageControl1->setCurrentIndex(1);
    if (modo == QLatin1String("inserir")) {
        m_contexto = Contexto{cliente, advogado, pasta, modo, prazo, movimentacao, indiceStatus};
        // An ordinary opening has already searched above, so this is a second attempt for a
        // listing that did not open. If it fails again, the new entry is still started, with no
        // values filled in.
        if (!m_listagem->isActive()) Abre(false, modo);
        if (m_listagem->isActive()) {
            m_listagem->append();
            m_listagem->setValue(s("Pasta"), pasta);
            m_listagem->setValue(s("Mov"), movimentacao);
            // Empty codes are stored as null rather than as empty text, here and for the owner and
            // the client below. The owner is the lawyer of the session, while this field takes the
            // lawyer passed in.
            m_listagem->setValue(s("Advogado"), advogado.isEmpty() ? QVariant() : QVariant(advogado));
            const QString proprio = core::session().lawyerCode;
            m_listagem->setValue(s("Advogado_or"), proprio.isEmpty() ? QVariant() : QVariant(proprio));
            m_listagem->setValue(s("P_Cliente"), cliente.isEmpty() ? QVariant() : QVariant(cliente));
            if (TemAjusteAgenda(instalacao(), DiferencaAgenda::UnidadeRepassada) && !m_unidadeRepassada.isEmpty())
                m_listagem->setValue(s("Unidade"), m_unidadeRepassada);
            // The movement's description becomes the initial text only with the parameter on and a
            // real movement number; a null description leaves the field alone.
            if (parametro("DescricaoMovPrazo") && movimentacao > 0) {
                const QVariant d = DescricaoDaMovimentacao(core::database(), movimentacao);
                if (!d.isNull()) m_listagem->setValue(s("Obs"), d);
            }
        }
        // Collects what was just set, leaving out null fields, for novoRegistro. The Insert state
        // is checked so that values of an existing row are not taken for those of the new entry.
        QVariantMap valores;
        for (const char* c : {"Pasta", "Mov", "Advogado", "P_Cliente", "Unidade", "Obs"})
            if (m_listagem->isActive() && m_listagem->state() == db::DataSetState::Insert && !m_listagem->value(s(c)).isNull())
                valores.insert(s(c), m_listagem->value(s(c)));
        // A movement of 0 was written to the listing above and is not null, so it reaches the map;
        // it is removed here so that the new entry starts without a movement. Removing a missing
        // key does nothing.
        if (valores.value(s("Mov")).toInt() <= 0) valores.remove(s("Mov"));
        novoRegistro(valores);
    }
    HabilitaOpcoesCumprirPrazo();
    return true;
}

// Unlike IniciaExt, it searches only in "checa" mode, and then without counting the pending
// entries or asking the user. In the other modes the filters are set and the listing is not opened
// here.
bool TForm_Agenda::IniciaExtGorsk(const QString& advogado, const QString& pasta, const QString& modo, int prazo, int movimentacao)
{
    preparaGrid(false);
    s_pastaEditavel = false;
    m_pesquisa->reinicia(pasta);
    m_pesquisa->ajustaStatusInicial();
    const bool checa = modo == QLatin1String("checa");
    if (checa && !escolheAdvogadoChecagem(advogado)) return false;
    m_pesquisa->defineNumeros(movimentacao, prazo);
    if (checa) {
        m_pesquisa->filtrosChecagem();
        Abre(true, modo);
    }
    PageControl1->setCurrentIndex(1);
    HabilitaOpcoesCumprirPrazo();
    return true;
}

void TForm_Agenda::LimpaFiltros(bool manterLimpo)
{
    // This call is limited to "PanelFiltros", but the date loop after it goes through the whole
    // screen: a date field added elsewhere in it would also be set to today.
    ui_common::LimpaFiltrosPesquisa(this, s("PanelFiltros"));
    // The date ranges start again from today (an emptied date is no date).
    for (QDateEdit* d : findChildren<QDateEdit*>()) d->setDate(QDate::currentDate());
    m_pesquisa->limpa();
    // Unless the caller wants them empty, the saved filters are loaded again at the end; loaded
    // earlier, they would be wiped by the clearing above.
    if (!manterLimpo) ui_common::CarregaFiltrosPesquisa(this);
}

// --- filters ---




FiltroAgenda TForm_Agenda::filtroAtual(bool incluiInseridoPor) const
{
    FiltroAgenda f;
    m_pesquisa->preencheFiltro(f);
    f.numerosCriados = m_numerosCriados;
    // The system table is tested for being open first, and the short-circuit keeps the parameter
    // from being read when it is closed.
    f.usaNovaDistribuicao = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    f.incluiInseridoPor = incluiInseridoPor;
    // Record security keeps the deadlines of the folders the user may see;
    // the profile's client rule keeps its clients.
    const db::SqlCondition visiveis = core::CondicaoVisibilidadePastas(s("SP"));
    // An empty condition means there is nothing to restrict, and the filter's security part is
    // left unset.
    if (!visiveis.isEmpty())
        f.seguranca = PrazosDasPastasVisiveis(visiveis);
    if (const auto regra = core::RegraPerfilCliente()) {
        QVariantList codigos;
        for (const QString& c : regra->codigos) codigos << c;
        const db::SqlCondition lista = db::SqlCondition::in(s("Cliente"), codigos);
        // With codes 12 and 15, a normal rule keeps just these clients, and a negated one keeps
        // those outside the list.
        f.regraCliente = regra->negada ? lista.negated() : lista;
    }
    // A column that is not in the grid has a negative index, so its presence is checked before its
    // visibility is read.
    f.obsSemEspaco = m_grid->columnByField(s("ObsSemEspaco")) >= 0 &&
                     m_grid->column(m_grid->columnByField(s("ObsSemEspaco"))).visible;
    return f;
}

// --- the search ---

void TForm_Agenda::Abre(bool incluiInseridoPor, const QString& modo)
{
    Q_UNUSED(modo);
    m_listagem->close();
    const PesquisaAgenda p = MontaPesquisaAgenda(filtroAtual(incluiInseridoPor), core::database().dialect());
    // The old listing is already closed at this point, so an invalid filter leaves the screen with
    // a closed listing until the next search.
    if (!p.erro.isEmpty()) {
        ui::warning(p.erro);
        return;
    }
    // The value of the built search is stored, not the argument, since the two may differ.
    // reabreEm and AtualizaListaPrazos pass it back to repeat the same search.
    m_incluiuInseridoPor = p.incluiuInseridoPor;
    m_listagem->setDatabase(core::database());
    m_listagem->setSql(p.sql);
    // The dataset is reused between searches, and parameters of the former statement must not be
    // left over for the new one.
    m_listagem->clearParams();
    for (auto it = p.params.begin(); it != p.params.end(); ++it) m_listagem->setParam(it.key(), it.value());
    try {
        // A failure is shown and logged but does not leave the method: the steps below still run,
        // so the count goes to 0 and depoisDeRolar can drop the former record.
        m_listagem->open();
    } catch (const db::DbError& e) {
        ui::warning(s("Ocorreu alguma falha ao carregar a lista de registros.\r") + e.text());
        core::GravaLog({}, {}, e.text());
    }
    m_listagemPainel->refazFiltro();
    if (m_listagem->isActive() && m_listagem->recordCount() > 0) {
        // Positioning: the saved number, its neighbours, else the first row.
        bool achou = false;
        // For a saved number 500 the search tries 500, then 501, then 499, and stops at the first
        // one listed.
        if (m_numeroSalvo > 0)
            for (int n : {m_numeroSalvo, m_numeroSalvo + 1, m_numeroSalvo - 1})
                if ((achou = m_listagem->locate(s("Ident"), n))) break;
        if (!achou) m_listagem->first();
        // The row really focused becomes the saved number. A caller wanting another entry has to
        // set the number after this method, as reabreEm does.
        m_numeroSalvo = m_listagem->value(s("Ident")).toInt();
        m_listagemPainel->focaLinhaAtual();
    }
    atualizaContagem();
    // Called directly so that the record, the copies and the buttons also follow when the result
    // is empty or the cursor did not move.
    depoisDeRolar();
}

void TForm_Agenda::AplicaGridSimplificado()
{
    const bool simples = m_pesquisa->gradeSimplificada();
    m_grid->setFooterVisible(!simples);
}

void TForm_Agenda::atualizaContagem()
{
    // The full grid is counted through its own model, the simplified one through the listing. A
    // closed listing shows 0 in both cases.
    const int n = m_pesquisa->gradeSimplificada() || !m_listagem->isActive() ? m_listagem->recordCount()
                                                                             : m_grid->gridModel()->recordCount();
    m_contagem->setText(QString::number(m_listagem->isActive() ? n : 0));
}

void TForm_Agenda::depoisDeRolar()
{
    if (estado() == Estado::Navegando && !m_mostrando) {
        const int ident = m_listagem->isActive() && !m_listagem->isEmpty() ? m_listagem->value(s("Ident")).toInt() : 0;
        // Loading is skipped when the number has not changed, which saves the queries but also
        // means that fresh data of the same entry has to be loaded by the caller. An empty listing
        // gives 0 and so clears a loaded entry.
        if (ident != registro().ident) {
            carregaRegistro(ident);
            carregaCopias();
            AjustaPainelBackOffice();
            DSAgendaVDataChange();
        }
        ajustaBotoesCopia();
        m_registroPainel->habilitaApagar(ident > 0);
        AplicaBloqueioProtocolo();
    }
    // The read-mark and gloss buttons arrive with compliance and the back
    // office; their state is worked out here for the focused entry.
    if (!m_listagem->isActive() || m_listagem->isEmpty()) return;
    // Gathers what the read-mark and gloss rule needs from the row and the session. Null fields
    // become 0 or empty text on the way.
    EntradaLeitura e;
    e.status = m_listagem->value(s("Status")).toInt();
    e.agEos = m_listagem->value(s("Ag_EOS")).toInt();
    e.advogado = m_listagem->value(s("Advogado")).toString();
    e.advogadoOr = m_listagem->value(s("Advogado_or")).toString();
    e.lido = m_listagem->value(s("prazo_lido")).toInt() != 0;
    e.execucao = m_listagem->value(s("Ag_StatusExecucao")).toString();
    e.advogadoUsuario = core::session().lawyerCode;
    e.acessoGlosa = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministradorGlosa), false);
    e.administrador = ui_common::acessoPermitido(QString::fromLatin1(core::access::AgendaAdministrador), false);
    e.marcarNaoLido = parametro("MarcarPrazoNaoLido");
    const BotoesLeitura b = EstadoBotoesLeitura(e, {});
    m_cumprimento->ajustaLeitura(b);
    // "Glosar Providência" follows the focused entry (a back-office order
    // keeps it disabled).
    btnGlosar->setEnabled(b.glosarHabilitado && !(m_backOffice && m_listagem->value(s("BackOffice")).toInt() == 1));
    // Comes after setEnabled, which would otherwise switch on a button that the user's rule had
    // disabled.
    ui_common::AplicaRegraComponente(btnGlosar, this);
}

void TForm_Agenda::alertaMovimentacaoExcluida()
{
    if (!parametro("AlertaMovExcluida") || m_listagem->isEditing() || !m_listagem->isActive() || m_listagem->isEmpty()) return;
    const int mov = m_listagem->value(s("Mov")).toInt();
    // An entry without a movement forgets the last one checked. For entries with movements 77, 77,
    // none and 77, the database is asked at the first and at the last.
    if (mov <= 0) {
        m_ultimaMovChecada.clear();
        return;
    }
    if (m_ultimaMovChecada == QString::number(mov)) return;
    // Remembered before the query, so that a failing database is not asked again for the same
    // movement on each scroll.
    m_ultimaMovChecada = QString::number(mov);
    try {
        if (!MovimentacaoExiste(core::database(), mov))
            ui::warning(s("A movimentação desse prazo foi excluída!"));
    } catch (const db::DbError&) {
    }
}

void TForm_Agenda::carregaCopias()
{
    const bool temLinha = m_listagem->isActive() && !m_listagem->isEmpty();
    // Without a focused row a null value is passed, so the copies panel is told to change even
    // when there is nothing to list.
    m_painelCopias->carrega(temLinha ? m_listagem->value(s("Ident")) : QVariant());
}

} // namespace lavrix::agenda
