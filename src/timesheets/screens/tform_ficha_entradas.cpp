// TForm_ficha: the entry points other screens and the main menu open the
// screen with, its preparation (inicia) and its closing.
#include "timesheets/screens/tform_ficha.h"

#include "timesheets/screens/ambienteficha.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/screens/modelofichas.h"
#include "timesheets/screens/paineldadosficha.h"
#include "timesheets/screens/painelimpressaoficha.h"
#include "timesheets/screens/painelpesquisaficha.h"
#include "timesheets/screens/tform_revisaft.h"

#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/diferencasficha.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/screenregistry.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace lavrix::timesheets {

namespace access = acessos;

namespace {

// The number of an entry that never exists: the first search of a
// high-security installation opens the screen empty.
constexpr int kNumeroInexistente = 999887743;

} // namespace

void TForm_ficha::inicia(int modoLista, bool entradaUnica)
{
    db::Database& db = core::database();
    m_modoLista = modoLista == 1;
    m_entradaUnica = entradaUnica;
    const ComportamentoFicha& c = comportamentoFicha();
    const ConfiguracaoFicha cfg = LeConfiguracaoFicha(db);
    const bool porDescricao = parametroFicha("OrdenacaoSetorCustoPorDescrica");
    if (!m_iniciada) {
        m_pesquisa->prepara(db, c, m_modoLista, porDescricao);
        m_dados->prepara(db, porDescricao);
        m_dados->mostraValores(cfg.mostraValor
                               || ui_common::acessoPermitido(c.acessoValores.isEmpty() ? QString::fromLatin1(access::FichaTempoValores)
                                                                                      : c.acessoValores,
                                                             false));
        m_dados->habilitaRevisado(acessoFicha(access::FichaTempoRevisao));
        m_dados->habilitaUnidade(core::session().allUnits);
        m_dados->habilitaSetor(!c.setorSomenteComP5 || acessoFicha(access::FichaTempoSetorQuillon));
        m_dados->simplificada(cfg.fichaSimplificada);
        m_dados->mostraInstancia(cfg.budgetHoras
                                 && TemDiferencaFicha(core::datamGer().instalacao(), DiferencaFicha::InstanciaNaFicha));
        m_dados->rotulosApontadoAprovado(c.rotulosApontadoAprovado);
        const QString bloqueado = nomeBloqueado();
        m_pesquisa->preencheStatus(bloqueado);
        m_dados->defineNomeBloqueado(bloqueado);
        m_modelo->defineNomeBloqueado(bloqueado);
        pnlImpressao->prepara(c);
        m_pesquisa->travaCliente();
        m_pesquisa->mostraMoeda(parametroFicha("MultiplasMoedas"));
        m_iniciada = true;
    }
    // Steps 3 and 5: the lawyer and status filters by the user's access.
    if (acessoFicha(access::FichaTempoTodas)) {
        m_pesquisa->fixaAdvogado(parametroFicha("FiltrarAdvogadoFT_Debite") ? core::session().lawyerCode : QString(), false);
        m_pesquisa->habilitaStatus(true);
    } else {
        m_pesquisa->fixaAdvogado(core::session().lawyerCode, true);
        m_pesquisa->habilitaStatus(acessoFicha(access::FichaTempoStatusP4) && parametroFicha("VisualizarFTCobrancaUsuarioP4"));
        if (m_modoLista) m_pesquisa->habilitaCalendario(false);
    }
    // Step 4: the tabs of list mode.
    pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsLista), m_modoLista);
    pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsDados), !m_modoLista);
    m_grade->setVisible(!m_modoLista);
    pnlImpressao->modoLista(m_modoLista);
    // Step 7: single-entry mode.
    for (QWidget* w : QList<QWidget*>{btnInserir, btnCancela, btnApagar, pnlImpressao}) w->setVisible(!entradaUnica);
    pcPrincipal->setCurrentWidget(tsPesquisa);
    abreext();
}

void TForm_ficha::abreext()
{
    const ConfiguracaoFicha cfg = LeConfiguracaoFicha(core::database());
    if (cfg.segAlta || comportamentoFicha().primeiraPesquisaVazia) {
        m_pesquisa->defineNumero(kNumeroInexistente);
        Pesquisar();
        m_pesquisa->defineNumero(0);
        return;
    }
    Pesquisar();
}

QString TForm_ficha::setorDoAdvogadoAtual(const QString& argumento) const
{
    // With UtilizaSetorCustoAdvogado the sector of the current entry's lawyer wins.
    if (!parametroFicha("UtilizaSetorCustoAdvogado") || !m_lida) return argumento;
    const QString setor = LeAdvogadoFicha(core::database(), m_lida->advogado).setor;
    return setor.isEmpty() ? argumento : setor;
}

void TForm_ficha::preencheEntrada(const QString& pasta, const QString& obs, const QDate& data, int movimentacao,
                                  const QString& conta, const QString& setor, const QString& advogado, const QString& cliente)
{
    db::Database& db = core::database();
    const QString setorEscolhido = setorDoAdvogadoAtual(setor);
    if (!salvaPendente()) return;
    novoRegistro();
    const bool simplificada = LeConfiguracaoFicha(db).fichaSimplificada;
    if (!advogado.isEmpty() || simplificada) m_nova.advogado = simplificada ? core::session().lawyerCode : advogado;
    if (!setorEscolhido.isEmpty()) m_nova.setor = setorEscolhido;
    m_nova.prConta = conta;
    m_nova.pasta = pasta;
    if (!obs.isEmpty()) m_nova.obs = obs;
    if (data.isValid()) m_nova.data = data;
    m_nova.cliente = cliente;
    m_nova.mov = movimentacao;
    if (movimentacao > 0)
        if (const QString tipo = TipoServicoDoMovimento(db, movimentacao); !tipo.isEmpty()) m_nova.tipo = tipo;
    m_dados->mostra(m_nova, DescricaoPasta(db, pasta));
    m_dados->travaPasta(true);
    pcPrincipal->setCurrentWidget(tsDados);
}

void TForm_ficha::iniciaPasta(const ui_common::EntradaFichaPasta& e)
{
    inicia(0, e.entradaUnica);
    m_tarefa = e.tipoEntrada == 2;
    preencheEntrada(e.pasta, e.obs, e.data, e.movimentacao, e.conta, e.setor, e.advogado, e.cliente);
    m_nova.tipoF = e.tipoEntrada == 2 ? 1 : 0;
    if (e.tipoEntrada == 4) m_nova.status = Bloqueado;
    m_nova.tempoSimplificado = QStringLiteral("00:00");
    m_dados->mostra(m_nova, DescricaoPasta(core::database(), e.pasta));
    m_pastaObrigatoria = e.pasta;
    m_movObrigatoria = e.movimentacao;
    if (e.entradaUnica) m_estadoObrigatoria = EstadoObrigatoria::Pendente;
}

void TForm_ficha::HabilitaEscolhaPasta() { m_dados->travaPasta(false); }

void TForm_ficha::iniciaPasta_ContCli(const ui_common::LancamentoDeContato& l)
{
    inicia(0, false);
    preencheEntrada(l.pasta, l.texto, l.data, 0, QString(), QString(), l.advogado, l.cliente);
    m_nova.status = Bloqueado;
    if (l.tipo > 0) m_nova.status = l.tipo;
    m_nova.idCont = l.idContato;
    m_dados->mostra(m_nova, DescricaoPasta(core::database(), l.pasta));
    m_dados->travaPasta(false);
}

void TForm_ficha::iniciaTornel(const QString& tempo, const QString& data, const QString& descricao)
{
    inicia(0, false);
    if (!salvaPendente()) return;
    novoRegistro();
    m_nova.obs = descricao;
    const QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid()) m_nova.data = d;
    m_nova.tempoSimplificado = TextoHoras(MinutosDe(tempo));
    m_nova.ftTornel = true;
    m_dados->mostra(m_nova, QString());
    pcPrincipal->setCurrentWidget(tsDados);
}

void TForm_ficha::InsereAutomatico()
{
    if (!acessoFicha(access::FichaTempoInserir, true)) return;
    m_insercaoAutomatica = true;
    novoRegistro();
    if (m_modoLista) {
        pcPrincipal->setCurrentWidget(tsLista);
    } else {
        pcPrincipal->setCurrentWidget(tsDados);
        m_dados->focaData();
    }
}

void TForm_ficha::revisao()
{
    // The host of the review: its own tabs and grid give way; the search
    // panel becomes the review's filter. The review state is handed to the
    // review window (and through it to every save), never program-wide.
    m_revisao = true;
    m_estadoRevisao.modoRevisao = true;
    if (!m_revisaFT) {
        m_estadoRevisao.suprimePerguntas = true;
        m_revisaFT = new TForm_revisaFT([this] { return m_pesquisa->filtro(); }, m_estadoRevisao, this);
        pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsDados), false);
        pcPrincipal->setTabVisible(pcPrincipal->indexOf(tsLista), false);
        pcPrincipal->setCurrentWidget(tsPesquisa);
        m_grade->hide();
        // The hours line sums the host's own grid, not the review's rows.
        lblSomas->hide();
        return;
    }
    const bool jaVisivel = m_revisaFT->isVisible();
    m_revisaFT->showMaximized();
    m_revisaFT->raise();
    m_revisaFT->activateWindow();
    if (jaVisivel) m_revisaFT->Procura();
}

void TForm_ficha::DBEdit1Exit()
{
    if (m_modo == Modo::Navegando) return;
    db::Database& db = core::database();
    FichaTempo f = digitada();
    const DesfechoSaidaCliente d = SaidaCliente(db, contextoCampos(), f, m_solicitantesDe);
    ExecutaSaidaCliente(db, f);
    mostraDigitada(f, DescricaoPasta(db, f.pasta));
    mostraAvisoIdioma(d.aviso);
    carregaSolicitantes(f.cliente);
    if (d.focaConta) {
        if (QWidget* conta = m_dados->findChild<QWidget*>(QStringLiteral("edtConta"))) conta->setFocus();
    }
}

void TForm_ficha::FocaClienteTempo()
{
    if (m_dados->clienteHabilitado()) m_dados->focaCliente();
    else m_dados->focaTempo();
}

void TForm_ficha::ProcuraFicha(int numero)
{
    inicia(0, false);
    m_pesquisa->escolheCalendario(QStringLiteral("Não usar"));
    m_pesquisa->defineNumero(numero);
    m_pesquisa->defineStatus(StatusOkEmCobranca);
    Pesquisar();
    pcPrincipal->setCurrentWidget(tsDados);
}

void TForm_ficha::entra(const QString& entrada) { executaEntrada(entrada); }

bool TForm_ficha::executaEntrada(const QString& entrada)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\w+)\\s*(?:\\((.*)\\))?\\s*$"));
    for (const QString& parte : entrada.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = forma.match(parte);
        if (!m.hasMatch()) continue;
        const QString op = m.captured(1);
        const QStringList a = m.captured(2).split(QLatin1Char(','));
        const auto arg = [&](int i) { return a.value(i).trimmed(); };
        if (op == QLatin1String("inicia")) {
            inicia(arg(0).toInt(), arg(1) == QLatin1String("1"));
        } else if (op == QLatin1String("revisao")) {
            revisao();
        } else if (op == QLatin1String("InsereAutomatico")) {
            InsereAutomatico();
        } else if (op == QLatin1String("ProcuraNumero")) {
            ProcuraFicha(arg(0).toInt());
        } else if (op == QLatin1String("iniciaPasta")) {
            ui_common::EntradaFichaPasta e;
            e.pasta = arg(0);
            e.obs = arg(1);
            e.entradaUnica = arg(2) == QLatin1String("1") && !arg(0).isEmpty();
            e.data = QDate::fromString(arg(3), Qt::ISODate);
            e.tipoEntrada = arg(4).toInt();
            e.movimentacao = arg(5).toInt();
            e.conta = arg(6);
            e.setor = arg(7);
            e.advogado = arg(8);
            e.cliente = arg(9);
            iniciaPasta(e);
        } else if (op == QLatin1String("abreext")) {
            abreext();
        }
    }
    return true;
}

void TForm_ficha::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_pesquisa->defineGridSimplificado(core::LeConfigLocal(QStringLiteral("Ficha"), QStringLiteral("ConsultaSimplificadaGrid"))
                                       == QLatin1String("1"));
    pnlImpressao->defineValorSeFaturavel(core::LeConfigLocal(QStringLiteral("Ficha"), QStringLiteral("ExibirValorSeFaturavel"))
                                         == QLatin1String("1"));
    ui_common::RestauraLayoutGrid(this, m_grade);
    // Installation captions and the component rules ("Edit4" of "Form_ficha").
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    ui_common::AplicaRegrasSeguranca(this);
}

void TForm_ficha::closeEvent(QCloseEvent* e)
{
    // The review closes first (it may refuse); the host's review state ends.
    if (m_revisaFT && m_revisaFT->isVisible() && !m_revisaFT->close()) {
        e->ignore();
        return;
    }
    m_estadoRevisao = EstadoRevisao();
    if (m_proibeSair && m_modo != Modo::Navegando) {
        ui::information(QStringLiteral("Grave a ficha tempo antes de sair da tela."));
        e->ignore();
        return;
    }
    if (m_estadoObrigatoria == EstadoObrigatoria::Pendente) {
        core::GravaSegNaConexao(core::database(), core::session().userCode, QStringLiteral("TFicha"),
                                QStringLiteral("Cancel FT. Obrigat."), m_pastaObrigatoria,
                                QStringLiteral("Cod. Mov: ") + QString::number(m_movObrigatoria), m_nova.cliente, m_nova.valorT);
        emit estadoObrigatoriaMudou(int(EstadoObrigatoria::Concluida));
    }
    m_estadoObrigatoria = EstadoObrigatoria::Nenhum;
    emit estadoObrigatoriaMudou(int(EstadoObrigatoria::Nenhum));
    core::GravaConfigLocal(QStringLiteral("Ficha"), QStringLiteral("ExibirValorSeFaturavel"),
                           opcoesImpressao().valorSeFaturavel ? QStringLiteral("1") : QStringLiteral("0"));
    e->accept();
}

} // namespace lavrix::timesheets
