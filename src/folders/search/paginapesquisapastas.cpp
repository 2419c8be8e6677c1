#include "folders/search/paginapesquisapastas.h"

#include "folders/rules/diferencaspasta.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/record/tpastas.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "folders/search/panels/painelanotacao.h"
#include "folders/search/panels/painelemprestimos.h"
#include "folders/search/panels/painellavsync.h"
#include "folders/search/panels/painelmovimentacoes.h"
#include "folders/search/panels/painelobjetos.h"
#include "folders/search/panels/painelpareceres.h"
#include "folders/search/panels/painelvalores.h"
#include "folders/search/panels/painelvigilo.h"
#include "folders/search/tfrm_pesquisa_trabalhista.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"
#include "core/programflags.h"
#include "folders/screen/montafiltrolimitevaras.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lavrix::folders {

namespace {


bool instalacaoEntre(std::initializer_list<const char*> perfis)
{
    const QString i = core::datamGer().instalacao();
    for (const char* p : perfis)
        if (i == QLatin1String(p)) return true;
    return false;
}

} // namespace


// ------------------------------------------------------------------ page

namespace {

const QString kAdvogados = QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome");
const QString kTribunais = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao");

} // namespace

PaginaPesquisaPastas::PaginaPesquisaPastas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPesquisa"));
    auto* h = new QHBoxLayout(this);
    auto* coluna = new QWidget(this);
    coluna->setObjectName(QStringLiteral("pnlColunaPesquisa"));
    montaColunaRapida(coluna);
    h->addWidget(coluna);

    auto* direita = new QStackedWidget(this);
    pnlDetalhada = new QWidget(direita);
    pnlDetalhada->setObjectName(QStringLiteral("pnlPesquisaDetalhada"));
    auto* centro = new QGridLayout(pnlDetalhada);
    btnPesquisaDetalhada = new QPushButton(QStringLiteral("Pesquisa &Detalhada"), pnlDetalhada);
    btnPesquisaDetalhada->setObjectName(QStringLiteral("btnPesquisaDetalhada"));
    btnPesquisaDetalhada->setMinimumSize(220, 60);
    centro->addWidget(btnPesquisaDetalhada, 0, 0, Qt::AlignCenter);
    pgcPesquisa = new QTabWidget(direita);
    pgcPesquisa->setObjectName(QStringLiteral("pgcPesquisa"));
    direita->addWidget(pnlDetalhada);
    direita->addWidget(pgcPesquisa);
    h->addWidget(direita, 1);
    montaAbas();
    ui::conecta(btnPesquisaDetalhada, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });
    // The same toggle beside the tabs hides the detailed page again.
    auto* ocultar = new QPushButton(QStringLiteral("Pesquisa Detalhada"), pgcPesquisa);
    ocultar->setObjectName(QStringLiteral("btnOcultaDetalhada"));
    pgcPesquisa->setCornerWidget(ocultar, Qt::TopRightCorner);
    ui::conecta(ocultar, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });

    // State of a new screen: status "Todos", the list of last inserted
    // folders empty, the per-machine options read, the detailed page hidden,
    // a client-bound user's client fixed.
    cbxStatusPasta->setCurrentIndex(cbxStatusPasta->findText(QStringLiteral("Todos")));
    chkGridSimplificado->setChecked(core::LeConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS")) ==
                                    QLatin1String("-1"));
    chkExibeUltimas->setChecked(core::LeConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS")) ==
                                QLatin1String("-1"));
    if (!core::session().clientCode.isEmpty()) {
        edtCodCliente->setText(core::session().clientCode);
        edtCodCliente->setEnabled(false);
        btnCliente->hide();
        btnCodCliente->hide();
    }
    filtrosListas();
}

PaginaPesquisaPastas::~PaginaPesquisaPastas() = default;

void PaginaPesquisaPastas::filtrosListas()
{
    // Lawyer lists: the lawyer profile rule; some installations offer only
    // the active lawyers.
    const bool soAtivos = instalacaoEntre({"Tobrin", "Norvik", "Tessar"});
    auto advogados = [soAtivos]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("advogado");
        if (!soAtivos) return perfil;
        return fp::ambos(fp::valoresDe(QStringLiteral("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo'")), perfil);
    };
    for (ListaPesquisa* l : {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio, m_movimentacoes->listaAdvogado()})
        l->regra = advogados;

    // Loans: the people who may hold folders (keyed by name), within the
    // lawyer profile rule.
    const bool correspondentes = instalacaoEntre({"Gorsk", "Merrow"});
    m_emprestimos->listaPessoa()->regra = [correspondentes]() -> std::optional<QStringList> {
        const QString condicao = correspondentes
                                     ? QStringLiteral("COALESCE(Correspondente, 0) = 0 AND COALESCE(Status, '') <> 'Bloqueado' "
                                                      "AND VisualizarAdvPasta = 1")
                                     : QStringLiteral("Status = 'Ativo' AND VisualizarAdvPasta = 1");
        QString sql = QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE ") + condicao;
        db::Params params;
        if (const std::optional<QStringList> perfil = fp::regraPerfil("advogado")) {
            QVariantList v;
            for (const QString& c : *perfil) v << c;
            const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("Codigo"), v);
            sql += QStringLiteral(" AND ") + em.text(QStringLiteral("adv"));
            params = em.params(QStringLiteral("adv"));
        }
        return fp::valoresDe(sql, params);
    };

    // Units: the active ones within the unit rule.
    cbxUnidade->regra = [] {
        return fp::ambos(fp::valoresDe(QStringLiteral("SELECT Codigo FROM Rirod_Unidade WHERE COALESCE(inativo, 0) = 0")),
                     fp::regraPerfil("unidade"));
    };

    // Process types: with a cost sector typed, the types linked to it and
    // the types linked to no sector, within the type rule; the list of the
    // legal-opinion tab keeps its own limit (RestringePasta) on top.
    auto tipos = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("tipo_projeto");
        const QString setor = edtSetor->text().trimmed();
        if (setor.isEmpty()) return perfil;
        return fp::ambos(fp::valoresDe(SqlTiposProcessoDoSetor(), {{QStringLiteral("setor"), setor}}), perfil);
    };
    cbxTipoProcesso->regra = tipos;
    m_pareceres->listaTipo()->regra = tipos;

    // Lists widened to their longest entry when they open.
    for (ListaPesquisa* l : {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio, m_movimentacoes->listaAdvogado(),
                             m_emprestimos->listaPessoa(), cbxStatusCliente, cbxEsfera, cbxFase, cbxTribunal,
                             cbxTipoProcesso, m_pareceres->listaTipo(), cbxUnidade,
                             cbxHierarquia, m_movimentacoes->listaCodigo(), cbxDistVara, cbxDistTipoVara})
        l->largura = LarguraLista::Ajustada;
    for (ListaPesquisa* l : m_objetos->listasAjustadas()) l->largura = LarguraLista::Ajustada;

    m_vigilo->regraDaPasta = [this] { return regraVigiloPasta ? regraVigiloPasta() : QVariant(); };
    filtrosVaras();

}

void PaginaPesquisaPastas::filtrosVaras()
{
    // Division types and divisions: with courts linked to division types,
    // the active types linked to the court of the folder's current lawsuit
    // or to no court (and the divisions of those types); otherwise the
    // active ones, the divisions within the limits of the folder's court.
    const auto tiposDoTribunal = [this]() -> QString {
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais")) || !contextoVaras) return {};
        return contextoVaras().tribunalDistribuicao.trimmed();
    };
    const QString ligados = QStringLiteral(
        "(%1 IN (SELECT L.Cod_TipoVara FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_Tribunal = :t) OR NOT EXISTS "
        "(SELECT 1 FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_TipoVara = %1))");
    cbxDistTipoVara->regra = [tiposDoTribunal, ligados]() -> std::optional<QStringList> {
        const QString tribunal = tiposDoTribunal();
        if (tribunal.isEmpty())
            return fp::valoresDe(QStringLiteral("SELECT Codigo FROM rirod_tipovara WHERE COALESCE(Inativo, 0) = 0"));
        return fp::valoresDe(QStringLiteral("SELECT T.Codigo FROM rirod_tipovara T WHERE COALESCE(T.Inativo, 0) = 0 AND ") +
                             ligados.arg(QStringLiteral("T.Codigo")),
                         {{QStringLiteral("t"), tribunal}});
    };
    cbxDistVara->regra = [this, tiposDoTribunal, ligados]() -> std::optional<QStringList> {
        const QString tribunal = tiposDoTribunal();
        if (!tribunal.isEmpty())
            return fp::valoresDe(QStringLiteral("SELECT V.Codigo FROM rirod_varas V WHERE COALESCE(V.Inativo, 0) = 0 AND ") +
                                 ligados.arg(QStringLiteral("V.Tipo")),
                             {{QStringLiteral("t"), tribunal}});
        const QString daPasta = contextoVaras ? contextoVaras().tribunalPasta.trimmed() : QString();
        FiltroLimiteVaras limites;
        if (!daPasta.isEmpty()) {
            const std::optional<QStringList> limite =
                fp::valoresDe(QStringLiteral("SELECT Limite FROM Rirod_Tribunais WHERE Codigo = :t"), {{QStringLiteral("t"), daPasta}});
            if (limite && !limite->isEmpty()) limites = MontaFiltroLimiteVaras(limite->first());
        }
        try {
            QStringList out;
            db::Query q = core::database().select(
                QStringLiteral("SELECT Codigo, Tipo, Vara FROM rirod_varas WHERE COALESCE(Inativo, 0) = 0"));
            while (q.next())
                if (limites.passa(q.value(1).toString(), q.value(2))) out << q.value(0).toString();
            return out;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };

    // "Tribunal / Local:": with courts linked to sectors and states, the
    // courts of the typed cost sector and of the chosen state (or linked to
    // none); always within the court profile rule.
    cbxDistTribunal->regra = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("tribunal");
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais"))) return perfil;
        const QString setor = edtSetor->text().trimmed();
        const QString uf = cbxDistUF->isEnabled() && cbxDistUF->currentIndex() >= 0 ? cbxDistUF->currentText() : QString();
        if (setor.isEmpty() && uf.isEmpty()) return perfil;
        QString sql = QStringLiteral("SELECT T.Codigo FROM Rirod_Tribunais T WHERE T.Codigo NOT LIKE '%.'");
        db::Params params;
        if (!setor.isEmpty()) {
            sql += QStringLiteral(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S WHERE S.Cod_Tribunal = T.Codigo "
                                  "AND S.Cod_Setor = :s) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S "
                                  "WHERE S.Cod_Tribunal = T.Codigo))");
            params.insert(QStringLiteral("s"), setor);
        }
        if (!uf.isEmpty()) {
            sql += QStringLiteral(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U WHERE U.Cod_Tribunal = T.Codigo "
                                  "AND U.UF = :u) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U "
                                  "WHERE U.Cod_Tribunal = T.Codigo))");
            params.insert(QStringLiteral("u"), uf);
        }
        return fp::ambos(fp::valoresDe(sql, params), perfil);
    };
    // A court chosen while several are chosen takes the first place.
    ui::conecta(cbxDistTribunal, &QComboBox::activated, this, [this](int) {
        if (!m_tribunais.isEmpty() && !cbxDistTribunal->codigo().isEmpty()) m_tribunais[0] = cbxDistTribunal->codigo();
    });
}

void PaginaPesquisaPastas::gravaOpcoesLocais() const
{
    core::GravaConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS"),
                           chkGridSimplificado->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    core::GravaConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS"),
                           chkExibeUltimas->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void PaginaPesquisaPastas::montaColunaRapida(QWidget* coluna)
{
    auto* v = new QVBoxLayout(coluna);
    v->setSpacing(2);
    auto rotulo = [&](const QString& t, QWidget* buddy) {
        auto* l = new QLabel(t, coluna);
        l->setBuddy(buddy);
        v->addWidget(l);
    };
    auto comBotao = [&](QWidget* w, QToolButton* b) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        h->addWidget(b);
        v->addLayout(h);
    };
    edtNumProcesso = fp::caixa(coluna, "edtNumProcesso");
    rotulo(QStringLiteral("Número do processo que contenha"), edtNumProcesso);
    v->addWidget(edtNumProcesso);
    chkSomenteNumeros = fp::caixaMarca(coluna, QStringLiteral("Pesquisar somente números"), "chkSomenteNumeros");
    chkSomenteNumeros->setToolTip(QStringLiteral("Pesquisar somente os números do número do processo."));
    v->addWidget(chkSomenteNumeros);
    edtOutraParte = fp::caixa(coluna, "edtOutraParte");
    rotulo(QStringLiteral("Outra parte que contenha"), edtOutraParte);
    v->addWidget(edtOutraParte);
    chkFonetica = fp::caixaMarca(coluna, QStringLiteral("Usar pesquisa fonética"), "chkFonetica");
    v->addWidget(chkFonetica);
    edtDescricao = fp::caixa(coluna, "edtDescricao");
    rotulo(QStringLiteral("Descrição que contenha"), edtDescricao);
    v->addWidget(edtDescricao);
    edtPastaContenha = fp::caixa(coluna, "edtPastaContenha");
    rotulo(QStringLiteral("Número de pasta que contenha"), edtPastaContenha);
    v->addWidget(edtPastaContenha);
    edtPastaComeca = fp::caixa(coluna, "edtPastaComeca");
    rotulo(QStringLiteral("Número de pasta que comece com"), edtPastaComeca);
    v->addWidget(edtPastaComeca);
    edtCliente = fp::caixa(coluna, "edtCliente");
    btnCliente = fp::botao(coluna, "btnCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Cliente que contenha"), edtCliente);
    comBotao(edtCliente, btnCliente);
    edtCodCliente = fp::caixa(coluna, "edtCodCliente");
    btnCodCliente = fp::botao(coluna, "btnCodCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Codigo do Cliente igual a"), edtCodCliente);
    comBotao(edtCodCliente, btnCodCliente);
    edtContaCliente = fp::caixa(coluna, "edtContaCliente");
    btnContaCliente = fp::botao(coluna, "btnContaCliente", QStringLiteral("..."), QStringLiteral("Procura conta"));
    rotulo(QStringLiteral("Conta cliente que contenha"), edtContaCliente);
    comBotao(edtContaCliente, btnContaCliente);
    cbxStatusPasta = new QComboBox(coluna);
    cbxStatusPasta->setObjectName(QStringLiteral("cbxStatusPasta"));
    fp::marca(cbxStatusPasta, fp::kTagCriterio);
    QStringList status = statusPasta();
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::StatusIncineradaVirtual))
        status << QStringLiteral("Incinerada") << QStringLiteral("Virtual");
    status.insert(7, QStringLiteral("Todos"));
    cbxStatusPasta->addItems(status);
    rotulo(QStringLiteral("Status da pasta que seja igual a "), cbxStatusPasta);
    v->addWidget(cbxStatusPasta);
    edtSetor = fp::caixa(coluna, "edtSetor");
    btnSetor = fp::botao(coluna, "btnSetor", QStringLiteral("..."), QStringLiteral("Procura setor de custo"));
    rotulo(QStringLiteral("Setor de custo"), edtSetor);
    comBotao(edtSetor, btnSetor);
    cbxStatusWorkflow = fp::lista(coluna, "cbxStatusWorkflow",
                              QStringLiteral("SELECT PA_Workflowstatus, PA_Workflowstatus FROM Rirod_Pastas "
                                             "WHERE PA_Workflowstatus IS NOT NULL GROUP BY PA_Workflowstatus"));
    auto* limpaWorkflow = fp::botao(coluna, "btnLimpaStatusWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    rotulo(QStringLiteral("Status do Workflow"), cbxStatusWorkflow);
    comBotao(cbxStatusWorkflow, limpaWorkflow);
    chkRelacionamento = fp::caixaMarca(coluna, QStringLiteral("Usar relacionamento de pastas"), "chkRelacionamento", 0);
    v->addWidget(chkRelacionamento);
    chkGridSimplificado = fp::caixaMarca(coluna, QStringLiteral("Grid simplificado"), "chkGridSimplificado", 0);
    auto* ajuda = fp::botao(coluna, "btnAjudaGridSimplificado", QStringLiteral("?"), QStringLiteral("Ajuda"));
    comBotao(chkGridSimplificado, ajuda);
    v->addStretch(1);
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), coluna);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), coluna);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    v->addWidget(btnProcurar);
    v->addWidget(btnLimpar);
    coluna->setFixedWidth(230);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { emit procurar(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    ui::conecta(limpaWorkflow, &QToolButton::clicked, this, [this] { cbxStatusWorkflow->limpa(); });
    ui::conecta(ajuda, &QToolButton::clicked, this, [] {
        ui::information(ui_common::avisoGridSimplificado());
    });
    auto clientes = [this](QLineEdit* e) {
        if (const auto r = escolhe(QStringLiteral("Iniciacli"), e->text())) e->setText(*r);
    };
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCliente); });
    ui::conecta(btnCodCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCodCliente); });
    ui::conecta(btnContaCliente, &QToolButton::clicked, this, [this] { procuraConta(); });
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        if (const auto r = escolhe(QStringLiteral("IniciaSet"), edtSetor->text())) edtSetor->setText(*r);
    });
}

void PaginaPesquisaPastas::procuraConta()
{
    if (!core::datamGer().LeParametroLogico(QStringLiteral("PesquisaContaIdentSemCliente"))) {
        const QString cliente = edtCliente->text().isEmpty() ? edtCodCliente->text() : edtCliente->text();
        if (const auto r = escolhe(QStringLiteral("IniciaCon"), edtContaCliente->text(), std::nullopt, cliente))
            edtContaCliente->setText(*r);
        return;
    }
    // Accounts of any client: of the client code typed ("="), of the
    // clients whose name holds the typed text ("LIKE"), or all; the client
    // of the chosen account goes back into the box that asked (into the
    // code box when none did). A locked client box keeps its client.
    QLineEdit* caixaCliente = edtCodCliente;
    QString comparacao;
    if (!edtCodCliente->text().trimmed().isEmpty()) {
        comparacao = QStringLiteral("=");
    } else if (!edtCliente->text().trimmed().isEmpty()) {
        caixaCliente = edtCliente;
        comparacao = QStringLiteral("LIKE");
    }
    ui_common::PedidoSeletor pedido;
    pedido.operacao = QStringLiteral("IniciaConSemCli");
    pedido.atual = edtContaCliente->text();
    pedido.multiplo = true;
    pedido.argumento = comparacao.isEmpty() ? QString() : caixaCliente->text();
    pedido.comparacao = comparacao;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return;
    QString resposta = *r;
    resposta.remove(QLatin1Char('\''));
    // The answer is the client, ";" and the account(s); without ";" it is
    // the account text given back (cancelled).
    const qsizetype sep = resposta.indexOf(QLatin1Char(';'));
    if (sep < 0) return;
    const QString cliente = resposta.left(sep).trimmed();
    edtContaCliente->setText(resposta.mid(sep + 1).trimmed());
    if (!cliente.isEmpty() && caixaCliente->isEnabled()) caixaCliente->setText(cliente);
}

void PaginaPesquisaPastas::montaAbas()
{
    pgcPesquisa->addTab(fp::rolavel(abaDadosGerais()), QStringLiteral("Dados Gerais"));
    pgcPesquisa->addTab(abaProcessos(), QStringLiteral("Processos"));
    pgcPesquisa->addTab(abaDistribuicoes(), QStringLiteral("Distribuições"));
    m_movimentacoes = new PainelMovimentacoes;
    connect(m_movimentacoes, &PainelMovimentacoes::pedeCodigos, this, [this] { multiCodMov(); });
    connect(m_movimentacoes, &PainelMovimentacoes::codigosLimpos, this, [this] { m_codMov.clear(); });
    connect(m_movimentacoes, &PainelMovimentacoes::diaClicado, this, [this](const QDate& d) { calendarioClicado(d); });
    pgcPesquisa->addTab(m_movimentacoes, QStringLiteral("Movimentações"));
    pgcPesquisa->addTab(abaCamposLivres(), QStringLiteral("Campos livres"));
    pgcPesquisa->addTab(fp::rolavel(abaFormato()), QStringLiteral("Formato"));
    m_valores = new PainelValores;
    pgcPesquisa->addTab(m_valores, QStringLiteral("Valores"));
    m_objetos = new PainelObjetos;
    pgcPesquisa->addTab(m_objetos, QStringLiteral("Objetos"));
    m_anotacao = new PainelAnotacao;
    pgcPesquisa->addTab(m_anotacao, QStringLiteral("Anotação Relatório"));
    m_emprestimos = new PainelEmprestimos;
    pgcPesquisa->addTab(m_emprestimos, QStringLiteral("Empréstimos"));
    m_pareceres = new PainelPareceres;
    connect(m_pareceres, &PainelPareceres::pedeTipos, this, [this] { multiTipos(true); });
    connect(m_pareceres, &PainelPareceres::tiposLimpos, this, [this] { m_tipos.clear(); });
    pgcPesquisa->addTab(fp::rolavel(m_pareceres), QStringLiteral("Pareceres"));
    m_vigilo = new PainelVigilo;
    pgcPesquisa->addTab(m_vigilo, QStringLiteral("Vigilo"));
    pgcPesquisa->addTab(abaTrabalhista(), QStringLiteral("Trabalhista"));
    m_lavsync = new PainelLavsync;
    pgcPesquisa->addTab(m_lavsync, QStringLiteral("Lavsync"));
    // Free fields come from the settings (hidden until laid out).
    pgcPesquisa->setTabVisible(4, false);
    ui::conecta(pgcPesquisa, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgcPesquisa->widget(i) && pgcPesquisa->widget(i)->objectName() == QLatin1String("tsObjetos")) m_objetos->mostraCausas();
    });
}

QWidget* PaginaPesquisaPastas::abaDadosGerais()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsDadosGerais"));
    fp::Formulario f(p);
    auto limpa = [p, this](const char* nome, ListaPesquisa* l) {
        QToolButton* b = fp::botao(p, nome, QStringLiteral("X"), QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [l] { l->limpa(); });
        return b;
    };
    cbxStatusCliente = fp::lista(p, "cbxStatusCliente", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_TipoDema ORDER BY Codigo"),
                             "tipo_demanda");
    f.linha(QStringLiteral("Status do cliente"), cbxStatusCliente, {limpa("btnLimpaStatusCliente", cbxStatusCliente)});
    edtPastaExata = fp::caixa(p, "edtPastaExata");
    f.linha(QStringLiteral("Número da pasta (exato)"), edtPastaExata);
    cbxAdvCooperador = fp::lista(p, "cbxAdvCooperador", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado Cooperador"), cbxAdvCooperador, {limpa("btnLimpaAdvCooperador", cbxAdvCooperador)});
    edtContrato = fp::caixa(p, "edtContrato");
    auto* btnContrato = fp::botao(p, "btnContrato", QStringLiteral("..."), QStringLiteral("Procura contrato"));
    f.linha(QStringLiteral("Número do Contrato"), edtContrato, {btnContrato});
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        const QString op = core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato"))
                               ? QStringLiteral("IniciaContratoAtivo")
                               : QStringLiteral("IniciaContrato");
        if (const auto r = escolhe(op, edtContrato->text(), std::nullopt, edtCodCliente->text())) edtContrato->setText(*r);
    });
    cbxModoRefCliente = new QComboBox(p);
    cbxModoRefCliente->setObjectName(QStringLiteral("cbxModoRefCliente"));
    cbxModoRefCliente->addItems({QStringLiteral("Inicia com"), QStringLiteral("Igual"), QStringLiteral("Contém")});
    edtRefCliente = fp::caixa(p, "edtRefCliente");
    f.linha(QStringLiteral("Identificador do cliente (número próprio)"), cbxModoRefCliente, {edtRefCliente});
    edtVolume = fp::caixa(p, "edtVolume");
    f.linha(QStringLiteral("Quantidade de volume(s) da pasta"), edtVolume);
    edtLocal = fp::caixa(p, "edtLocal");
    f.linha(QStringLiteral("Local no arquivo"), edtLocal);
    cbxGrupoEconomico = fp::lista(p, "cbxGrupoEconomico", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
    f.linha(QStringLiteral("Grupo Econômico"), cbxGrupoEconomico, {limpa("btnLimpaGrupoEconomico", cbxGrupoEconomico)});
    cbxGrupoFinanceiro = fp::lista(p, "cbxGrupoFinanceiro", QStringLiteral("SELECT * FROM rirod_grupofinanceiro"));
    f.linha(QStringLiteral("Grupo Financeiro"), cbxGrupoFinanceiro, {limpa("btnLimpaGrupoFinanceiro", cbxGrupoFinanceiro)});
    cbxEmpreendimento = fp::lista(p, "cbxEmpreendimento", QStringLiteral("SELECT * FROM rirod_empreendimento"));
    f.linha(QStringLiteral("Empreendimento"), cbxEmpreendimento, {limpa("btnLimpaEmpreendimento", cbxEmpreendimento)});
    auto datas = [&](const QString& legenda, const char* a, const char* b, const char* nomeLimpa, QLineEdit*& ini,
                     QLineEdit*& fim) {
        ini = fp::caixaData(p, a);
        fim = fp::caixaData(p, b);
        QToolButton* l = fp::botao(p, nomeLimpa, QStringLiteral("X"), QStringLiteral("Limpar"));
        QLineEdit* i2 = ini;
        QLineEdit* f2 = fim;
        ui::conecta(l, &QToolButton::clicked, this, [i2, f2] {
            i2->clear();
            f2->clear();
        });
        f.linha(legenda, fp::intervalo(p, ini, fim, l));
    };
    datas(QStringLiteral("Data de Entrada"), "edtEntradaIni", "edtEntradaFim", "btnLimpaEntrada", edtEntradaIni, edtEntradaFim);
    datas(QStringLiteral("Data de Fechamento"), "edtFechamentoIni", "edtFechamentoFim", "btnLimpaFechamento",
          edtFechamentoIni, edtFechamentoFim);
    datas(QStringLiteral("Data Ref."), "edtRefIni", "edtRefFim", "btnLimpaRef", edtRefIni, edtRefFim);
    cbxEsfera = fp::lista(p, "cbxEsfera", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Esfera WHERE COALESCE(Inativo, 0) = 0 ORDER BY Descricao"),
                      "esfera");
    f.linha(QStringLiteral("Esfera"), cbxEsfera, {limpa("btnLimpaEsfera", cbxEsfera)});
    cbxFase = fp::lista(p, "cbxFase", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    auto* limpaFase = fp::botao(p, "btnLimpaFase", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraFase = fp::botao(p, "btnProcuraFase", QStringLiteral("..."), QStringLiteral("Procura fase"));
    auto* historicoFase = fp::botao(p, "btnHistoricoFase", QStringLiteral("H"), QStringLiteral("Pesquisa pelo histórico da fase"));
    f.linha(QStringLiteral("Fase"), cbxFase, {limpaFase, procuraFase, historicoFase});
    ui::conecta(limpaFase, &QToolButton::clicked, this, [this] {
        cbxFase->limpa();
        fp::reabilita(cbxFase);
        m_fases.clear();
    });
    ui::conecta(procuraFase, &QToolButton::clicked, this, [this] { multiFases(); });
    ui::conecta(historicoFase, &QToolButton::clicked, this, [this] {
        m_filtroHistoricoFase = {};
        if (QWidget* w = ui_common::createScreen(QStringLiteral("TfrmHistFase_Filtro"), this)) ui_common::showModal(w);
    });
    cbxAdvogado = fp::lista(p, "cbxAdvogado", kAdvogados, "advogado");
    auto* limpaAdv = fp::botao(p, "btnLimpaAdvogado", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraAdv = fp::botao(p, "btnProcuraAdvogado", QStringLiteral("..."), QStringLiteral("Procura advogado"));
    f.linha(QStringLiteral("Advogado"), cbxAdvogado, {limpaAdv, procuraAdv});
    ui::conecta(limpaAdv, &QToolButton::clicked, this, [this] {
        cbxAdvogado->limpa();
        fp::reabilita(cbxAdvogado);
        m_advogados.clear();
    });
    ui::conecta(procuraAdv, &QToolButton::clicked, this, [this] { multiAdvogados(); });
    cbxUnidade = fp::lista(p, "cbxUnidade", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"), "unidade");
    chkSemUnidade = fp::caixaMarca(p, QStringLiteral("Considerar pastas sem unidade"), "chkSemUnidade", 0);
    chkSemUnidade->setChecked(true);
    f.linha(QStringLiteral("Unidade"), cbxUnidade, {limpa("btnLimpaUnidade", cbxUnidade), chkSemUnidade});
    cbxRito = fp::lista(p, "cbxRito", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_Rito ORDER BY Codigo"), "rito");
    auto* limpaRito = fp::botao(p, "btnLimpaRito", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraRito = fp::botao(p, "btnProcuraRito", QStringLiteral("..."), QStringLiteral("Procura rito"));
    auto* listaRitos = fp::botao(p, "btnListaRitos", QStringLiteral("..."), QStringLiteral("Selecionar vários ritos"));
    f.linha(QStringLiteral("Rito"), cbxRito, {limpaRito, procuraRito, listaRitos});
    listaRitos->hide(); // behind the picker button
    ui::conecta(listaRitos, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("Rirod_Rito"), QStringLiteral("codigo"), QStringLiteral("codigo"), m_ritos, cbxRito);
    });
    ui::conecta(limpaRito, &QToolButton::clicked, this, [this] {
        cbxRito->limpa();
        fp::reabilita(cbxRito);
        m_ritos.clear();
    });
    ui::conecta(procuraRito, &QToolButton::clicked, this, [this] { multiRitos(); });
    ui::conecta(cbxRito, &QComboBox::activated, this, [this](int) {
        if (!m_ritos.isEmpty()) m_ritos[0] = cbxRito->codigo();
    });
    chkExibeUltimas = fp::caixaMarca(p, QStringLiteral("Exibir as últimas pastas inseridas"), "chkExibeUltimas", 0);
    f.sozinho(chkExibeUltimas);
    edtUltimas = fp::caixa(p, "edtUltimas");
    edtUltimas->setReadOnly(true);
    auto* limpaUltimas = fp::botao(p, "btnLimpaUltimas", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaUltimas, &QToolButton::clicked, this, [this] { edtUltimas->clear(); });
    f.linha(QStringLiteral("Relação das últimas pastas inseridas"), edtUltimas, {limpaUltimas});
    cbxAdvAssinante = fp::lista(p, "cbxAdvAssinante", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado assinantes"), cbxAdvAssinante, {limpa("btnLimpaAdvAssinante", cbxAdvAssinante)});
    cbxAdvSocio = fp::lista(p, "cbxAdvSocio", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado sócio"), cbxAdvSocio, {limpa("btnLimpaAdvSocio", cbxAdvSocio)});
    cbxEscritorio = fp::lista(p, "cbxEscritorio", kAdvogados, "advogado");
    f.linha(QStringLiteral("Escritório Resp / Correspondente"), cbxEscritorio, {limpa("btnLimpaEscritorio", cbxEscritorio)});
    edtAdvOutraParte = fp::caixa(p, "edtAdvOutraParte");
    f.linha(QStringLiteral("Advogado da outra parte que contenha"), edtAdvOutraParte);
    cbxClassificacao = fp::lista(p, "cbxClassificacao", QStringLiteral("SELECT CLP_ID, DESCRICAO FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"),
                             "classificacao_pasta");
    f.linha(QStringLiteral("Classificação de Processo"), cbxClassificacao, {limpa("btnLimpaClassificacao", cbxClassificacao)});
    memObservacao = fp::memo(p, "memObservacao");
    f.linha(QStringLiteral("Observação que contenha:"), memObservacao);
    memLitisconsorcio = fp::memo(p, "memLitisconsorcio");
    f.linha(QStringLiteral("Litisconsórcio que contenha:"), memLitisconsorcio);
    memAssunto = fp::memo(p, "memAssunto");
    memAssunto->setProperty("tag", QVariant());
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaAssunto))
        f.linha(QStringLiteral("Assunto que contenha todos os termos"), memAssunto);
    else memAssunto->hide();
    cbxSubStatusWorkflow = fp::lista(p, "cbxSubStatusWorkflow", QStringLiteral("SELECT * FROM Rirod_pastas_Workflow_subStatus"));
    f.linha(QStringLiteral("Sub Status do Workflow"), cbxSubStatusWorkflow, {limpa("btnLimpaSubStatus", cbxSubStatusWorkflow)});
    cbxTempoWorkflow = new QComboBox(p);
    cbxTempoWorkflow->setObjectName(QStringLiteral("cbxTempoWorkflow"));
    fp::marca(cbxTempoWorkflow, fp::kTagCriterio);
    cbxTempoWorkflow->addItems({QStringLiteral("Atrasado"), QStringLiteral("Em Tempo")});
    cbxTempoWorkflow->setCurrentIndex(-1);
    auto* limpaTempo = fp::botao(p, "btnLimpaTempoWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTempo, &QToolButton::clicked, this, [this] { cbxTempoWorkflow->setCurrentIndex(-1); });
    f.linha(QStringLiteral("Tempo Workflow"), cbxTempoWorkflow, {limpaTempo});
    cbxPrioridade = fp::lista(p, "cbxPrioridade", QStringLiteral("SELECT * FROM Rirod_PrioridadeProc"), "prioridade");
    f.linha(QStringLiteral("Nível de Prioridade do Processo"), cbxPrioridade, {limpa("btnLimpaPrioridade", cbxPrioridade)});
    cbxHierarquia = fp::lista(p, "cbxHierarquia", QStringLiteral("SELECT * FROM Rirod_Hierarquia"), "hierarquia");
    f.linha(QStringLiteral("Hierarquia"), cbxHierarquia, {limpa("btnLimpaHierarquia", cbxHierarquia)});
    chkSomenteLitis = fp::caixaMarca(p, QStringLiteral("Mostrar somente LitisConsorcios"), "chkSomenteLitis");
    chkEmprestada = fp::caixaMarca(p, QStringLiteral("Emprestada"), "chkEmprestada");
    f.sozinho(chkSomenteLitis);
    f.sozinho(chkEmprestada);
    // The parties whose kind may be an involved party; the list opens as
    // wide as the control.
    cbxParteEnvolvida = fp::lista(p, "cbxParteEnvolvida",
                              QStringLiteral("SELECT OP.Codigo, OP.Descricao FROM Rirod_Outra_Parte OP WHERE OP.TipoOutraParte IN "
                                             "(SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE T.ParteEnvolvida = 1) "
                                             "ORDER BY OP.Descricao"));
    cbxParteEnvolvida->largura = LarguraLista::Controle;
    QToolButton* limpaEnvolvida = limpa("btnLimpaParteEnvolvida", cbxParteEnvolvida);
    QLabel* rotuloEnvolvida = f.linha(QStringLiteral("Parte Envolvida"), cbxParteEnvolvida, {limpaEnvolvida});
    edtParteContraria = fp::caixa(p, "edtParteContraria");
    QLabel* rotuloContraria = f.linha(QStringLiteral("Parte Contrária"), edtParteContraria);
    // Shown only where the firm records involved and contrary parties.
    m_parteEnvolvida = {rotuloEnvolvida, cbxParteEnvolvida, limpaEnvolvida, rotuloContraria, edtParteContraria};
    const bool partes = core::datamGer().LeParametroLogico(QStringLiteral("ParteEnvolvidaContraria"));
    for (QWidget* w : std::as_const(m_parteEnvolvida)) w->setVisible(partes);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaProcessos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsProcessos"));
    fp::Formulario f(p);
    cbxStatusProcesso = new QComboBox(p);
    cbxStatusProcesso->setObjectName(QStringLiteral("cbxStatusProcesso"));
    fp::marca(cbxStatusProcesso, fp::kTagCriterio);
    cbxStatusProcesso->addItems({QStringLiteral("Não aplicável"), QStringLiteral("Ativo"), QStringLiteral("Suspenso"),
                                 QStringLiteral("Encerrado")});
    cbxStatusProcesso->setCurrentIndex(-1);
    f.linha(QStringLiteral("Status do processo"), cbxStatusProcesso);
    cbxTipoProcesso = fp::lista(p, "cbxTipoProcesso", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP ORDER BY Descricao"),
                            "tipo_projeto");
    auto* limpaTipo = fp::botao(p, "btnLimpaTipoProcesso", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiTipo = fp::botao(p, "btnMultiTipoProcesso", QStringLiteral("..."), QStringLiteral("Procura tipo"));
    auto* listaTipos = fp::botao(p, "btnListaTiposProcesso", QStringLiteral("..."), QStringLiteral("Selecionar vários tipos"));
    f.linha(QStringLiteral("Tipo do projeto / processo"), cbxTipoProcesso, {limpaTipo, multiTipo, listaTipos});
    listaTipos->hide(); // behind the picker button
    ui::conecta(listaTipos, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("rirod_tipop"), QStringLiteral("codigo"), QStringLiteral("descricao"), m_tipos,
                    cbxTipoProcesso);
    });
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] {
        cbxTipoProcesso->limpa();
        fp::reabilita(cbxTipoProcesso);
        m_tipos.clear();
    });
    ui::conecta(multiTipo, &QToolButton::clicked, this, [this] { multiTipos(false); });
    ui::conecta(cbxTipoProcesso, &QComboBox::activated, this, [this](int) {
        if (!m_tipos.isEmpty()) m_tipos[0] = cbxTipoProcesso->codigo();
    });
    auto* grupo = new QGroupBox(QStringLiteral("Números do Processo"), p);
    auto* g = new QGridLayout(grupo);
    const char* nomes[] = {"edtNumPrc1", "edtNumPrc2", "edtNumPrc3", "edtNumPrc4"};
    for (int i = 0; i < 4; ++i) {
        edtInst[i] = fp::caixa(grupo, nomes[i]);
        g->addWidget(new QLabel(QStringLiteral("%1ª Inst.").arg(i + 1), grupo), i, 0);
        g->addWidget(edtInst[i], i, 1);
    }
    edtProt3 = fp::caixa(grupo, "edtNumProto3");
    edtProt4 = fp::caixa(grupo, "edtNumProto4");
    g->addWidget(new QLabel(QStringLiteral("3º Prot."), grupo), 2, 2);
    g->addWidget(edtProt3, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("4º Prot."), grupo), 3, 2);
    g->addWidget(edtProt4, 3, 3);
    f.sozinho(grupo);
    cbxTribunal = fp::lista(p, "cbxTribunalP", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"),
                        "tribunal");
    auto* limpaTrib = fp::botao(p, "btnLimpaTribunal", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] { cbxTribunal->limpa(); });
    f.linha(QStringLiteral("Tribunal"), cbxTribunal, {limpaTrib});
    cbxComarca = fp::lista(p, "cbxComarcaP", QStringLiteral("SELECT Cidade, Cidade FROM Rirod_Capitais ORDER BY Cidade"));
    auto* limpaCom = fp::botao(p, "btnLimpaComarcaP", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] { cbxComarca->limpa(); });
    f.linha(QStringLiteral("Comarca"), cbxComarca, {limpaCom});
    edtTipoNaoContenha = fp::caixa(p, "edtTipoNaoContenha");
    f.linha(QStringLiteral("Tipo do projeto / processo que não contenha..."), edtTipoNaoContenha);
    edtOutraParteLitis = fp::caixa(p, "edtOutraParteLitis");
    f.linha(QStringLiteral("Outra parte/ Litis / Não litis que contenha:"), edtOutraParteLitis);
    chkDigital = fp::caixaMarca(p, QStringLiteral("Processo Digital"), "chkProcessoDigital");
    chkEstrategico = fp::caixaMarca(p, QStringLiteral("Processo Estratégico"), "chkProcessoEstrategico");
    chkInestimavel = fp::caixaMarca(p, QStringLiteral("Valor Inestimável"), "chkValorInestimavel", 0);
    f.sozinho(chkDigital);
    f.sozinho(chkEstrategico);
    f.sozinho(chkInestimavel);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaDistribuicoes()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsDistribuicoes"));
    fp::Formulario f(p);
    cbxDistTribunal = fp::lista(p, "cbxDistTribunal", kTribunais, "tribunal");
    auto* limpaTrib = fp::botao(p, "btnLimpaDistTribunal", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* multiTrib = fp::botao(p, "btnMultiTribunal", QStringLiteral("..."), QStringLiteral("Procura tribunais"));
    auto* listaTrib = fp::botao(p, "btnListaTribunais", QStringLiteral("..."), QStringLiteral("Selecionar vários tribunais"));
    f.linha(QStringLiteral("Tribunal / Local:"), cbxDistTribunal, {limpaTrib, multiTrib, listaTrib});
    listaTrib->hide(); // behind the picker button
    ui::conecta(listaTrib, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("rirod_tribunais"), QStringLiteral("codigo"), QStringLiteral("descricao"), m_tribunais,
                    cbxDistTribunal);
    });
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] {
        cbxDistTribunal->limpa();
        fp::reabilita(cbxDistTribunal);
        m_tribunais.clear();
    });
    ui::conecta(multiTrib, &QToolButton::clicked, this, [this] { multiTribunais(); });
    cbxDistVara = fp::lista(p, "cbxDistVara", QStringLiteral("SELECT Codigo, Descricao FROM rirod_varas ORDER BY Descricao"));
    edtDistNumVara = fp::caixa(p, "edtDistNumVara");
    edtDistNumVara->setMaximumWidth(60);
    edtDistNumVara->installEventFilter(
        new fp::FiltroTeclas(edtDistNumVara, [](QChar ch) { return ch.isDigit(); }, QStringLiteral("Caractere inválido!")));
    cbxDistTipoVara = fp::lista(p, "cbxDistTipoVara", QStringLiteral("SELECT Codigo, Descricao FROM rirod_tipovara ORDER BY Descricao"));
    auto* limpaVara = fp::botao(p, "btnLimpaDistVara", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    ui::conecta(limpaVara, &QToolButton::clicked, this, [this] {
        cbxDistVara->limpa();
        cbxDistTipoVara->limpa();
        edtDistNumVara->clear();
    });
    bool separada = false;
    try {
        separada = core::database().scalar(QStringLiteral("SELECT vara_separada FROM Rirod_Default_")).toInt() != 0;
    } catch (const std::exception&) {
    }
    cbxDistVara->setVisible(!separada);
    edtDistNumVara->setVisible(separada);
    cbxDistTipoVara->setVisible(separada);
    f.linha(QStringLiteral("Vara:"), cbxDistVara, {edtDistNumVara, cbxDistTipoVara, limpaVara});
    cbxDistUF = new QComboBox(p);
    cbxDistUF->setObjectName(QStringLiteral("cbxDistUF"));
    fp::marca(cbxDistUF, fp::kTagCriterio);
    cbxDistUF->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                         "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"});
    cbxDistUF->setCurrentIndex(-1);
    auto* btnLimpaUF = fp::botao(p, "btnLimpaDistUF", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* btnMultiUF = fp::botao(p, "btnMultiUF", QStringLiteral("..."), QStringLiteral("Procura UF"));
    f.linha(QStringLiteral("UF:"), cbxDistUF, {btnLimpaUF, btnMultiUF});
    ui::conecta(cbxDistUF, &QComboBox::activated, this, [this](int) { ufEscolhida(); });
    ui::conecta(btnLimpaUF, &QToolButton::clicked, this, [this] { limpaUF(); });
    ui::conecta(btnMultiUF, &QToolButton::clicked, this, [this] { multiUF(); });
    cbxDistComarca = fp::lista(p, "cbxDistComarca", QStringLiteral("SELECT Cidade, Cidade FROM Rirod_Capitais ORDER BY Cidade"));
    auto* limpaCom = fp::botao(p, "btnLimpaDistComarca", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiCom = fp::botao(p, "btnMultiComarca", QStringLiteral("..."), QStringLiteral("Procura comarcas"));
    f.linha(QStringLiteral("Comarca:"), cbxDistComarca, {limpaCom, multiCom});
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] {
        cbxDistComarca->limpa();
        fp::reabilita(cbxDistComarca);
        m_comarcas.clear();
    });
    ui::conecta(multiCom, &QToolButton::clicked, this, [this] { multiComarcas(); });
    edtDistNumero = fp::caixa(p, "edtDistNumero");
    f.linha(QStringLiteral("Número do processo:"), edtDistNumero);
    edtDistProtocolo = fp::caixa(p, "edtDistProtocolo");
    f.linha(QStringLiteral("Número do protocolo:"), edtDistProtocolo);
    edtDistEntrada = fp::caixaData(p, "edtDistEntrada");
    f.linha(QStringLiteral("Data de entrada:"), edtDistEntrada);
    edtDistSaida = fp::caixaData(p, "edtDistSaida");
    f.linha(QStringLiteral("Data de saída:"), edtDistSaida);
    chkDistAtual = fp::caixaMarca(p, QStringLiteral("Filtros referentes à distribuição atual"), "chkDistAtual");
    f.sozinho(chkDistAtual);
    f.fim();
    return p;
}

void PaginaPesquisaPastas::calendarioClicado(const QDate& d)
{
    // Only while the detailed page shows "Movimentações".
    if (!detalhadaVisivel() || pgcPesquisa->currentIndex() != 3) return;
    m_movimentacoes->periodoDoCalendario(d);
}

QWidget* PaginaPesquisaPastas::abaCamposLivres()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsCamposLivres"));
    auto* g = new QGridLayout(p);
    for (int n = 1; n <= 3; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqCampoLivre%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqCampoLivre%1").arg(n));
        fp::marca(edit, fp::kTagCriterio);
        rotulo->setBuddy(edit);
        rotulo->hide();
        edit->hide();
        g->addWidget(rotulo, n - 1, 0);
        g->addWidget(edit, n - 1, 1);
        m_camposLivres[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(3, 1);
    return p;
}

QWidget* PaginaPesquisaPastas::abaFormato()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsFormato"));
    auto* g = new QGridLayout(p);
    cbxFormato = fp::lista(p, "cbxPesqFormato", QStringLiteral("SELECT codigo_formato, descricao_formato FROM Rirod_labels ORDER BY descricao_formato"));
    auto* limpa = fp::botao(p, "btnLimpaPesqFormato", QStringLiteral("X"), QStringLiteral("Limpar"));
    g->addWidget(new QLabel(QStringLiteral("Formato:"), p), 0, 0);
    g->addWidget(cbxFormato, 0, 1, 1, 2);
    g->addWidget(limpa, 0, 3);
    for (int n = 1; n <= 15; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqFormato%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqFormato%1").arg(n));
        fp::marca(edit, fp::kTagCriterio);
        rotulo->hide();
        edit->hide();
        const int linha = 1 + (n - 1) % 8;
        const int coluna = (n - 1) / 8 * 2;
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(edit, linha, coluna + 1);
        m_camposFormato[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(9, 1);
    ui::conecta(cbxFormato, &QComboBox::activated, this,
                [this](int) { AjustaCamposPesqFormato(core::database(), cbxFormato->chave(), m_camposFormato); });
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        cbxFormato->limpa();
        AjustaCamposPesqFormato(core::database(), QVariant(), m_camposFormato);
    });
    return p;
}

QWidget* PaginaPesquisaPastas::abaTrabalhista()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsTrabalhista"));
    auto* v = new QVBoxLayout(p);
    btnTrabalhista = new QPushButton(QStringLiteral("Pesquisa Módulo Trabalhista"), p);
    btnTrabalhista->setObjectName(QStringLiteral("btnPesquisaTrabalhista"));
    lblFiltrosPreenchidos = new QLabel(QStringLiteral("Filtros preenchidos"), p);
    lblFiltrosPreenchidos->setObjectName(QStringLiteral("lblFiltrosPreenchidos"));
    lblFiltrosPreenchidos->hide();
    v->addWidget(btnTrabalhista, 0, Qt::AlignLeft);
    v->addWidget(lblFiltrosPreenchidos);
    v->addStretch(1);
    ui::conecta(btnTrabalhista, &QPushButton::clicked, this, [this, p, v] { abreFiltroTrabalhista(p, v); });
    return p;
}

// ------------------------------------------------------------------ commands

bool PaginaPesquisaPastas::detalhadaVisivel() const { return !pgcPesquisa->isHidden() && pgcPesquisa->parentWidget() &&
                                                            static_cast<QStackedWidget*>(pgcPesquisa->parentWidget())->currentWidget() == pgcPesquisa; }

void PaginaPesquisaPastas::pesquisaDetalhada()
{
    auto* pilha = static_cast<QStackedWidget*>(pgcPesquisa->parentWidget());
    const bool mostrar = pilha->currentWidget() != pgcPesquisa;
    pilha->setCurrentWidget(mostrar ? static_cast<QWidget*>(pgcPesquisa) : pnlDetalhada);
    if (mostrar && TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaDetalhadaProcessosAtivos)) {
        pgcPesquisa->setCurrentIndex(0);
        cbxStatusProcesso->setCurrentIndex(cbxStatusProcesso->findText(QStringLiteral("Ativo")));
    }
}

void PaginaPesquisaPastas::mostraCamposLivres(bool visivel) { pgcPesquisa->setTabVisible(4, visivel); }

void PaginaPesquisaPastas::defineSetorCusto(const QString& setor) { edtSetor->setText(setor); }

void PaginaPesquisaPastas::limitaSetorAoUsuario() { core::Limita_acesso_adv_Setor(edtSetor, btnSetor); }

void PaginaPesquisaPastas::fixaVisitante(const QString& advogado)
{
    const int i = cbxAdvogado->findData(advogado);
    if (i >= 0) cbxAdvogado->setCurrentIndex(i);
    cbxAdvogado->setEnabled(false);
    edtCliente->setText(advogado);
    edtCliente->setEnabled(false);
}

void PaginaPesquisaPastas::fixaCliente(const QString& cliente)
{
    edtCliente->setText(cliente);
    edtCliente->setEnabled(false);
    btnCliente->setVisible(false);
}

void PaginaPesquisaPastas::fixaUnidade(const QString& unidade, bool todasUnidades)
{
    if (!unidade.isEmpty()) {
        const int i = cbxUnidade->findData(unidade);
        if (i >= 0) cbxUnidade->setCurrentIndex(i);
    }
    const auto habilitaUnidade = [todasUnidades](QWidget* w) {
        if (!w) return;
        const int tag = ui_common::tagDe(w);
        if (todasUnidades && (tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
                              tag == ui_common::TagEntradaBloqueada))
            return;
        w->setEnabled(todasUnidades);
    };
    habilitaUnidade(cbxUnidade);
    habilitaUnidade(findChild<QWidget*>(QStringLiteral("btnLimpaUnidade")));
}

void PaginaPesquisaPastas::defineStatusPastaPrimeiro() { cbxStatusPasta->setCurrentIndex(0); }

void PaginaPesquisaPastas::defineSemUnidade(bool marcado) { chkSemUnidade->setChecked(marcado); }

void PaginaPesquisaPastas::defineRelacionamento(bool marcado) { chkRelacionamento->setChecked(marcado); }

void PaginaPesquisaPastas::defineNumeroPastaExato(const QString& codigo) { edtPastaExata->setText(codigo); }
void PaginaPesquisaPastas::fixaStatusWorkflow(const QVariant& workflow)
{
    int i = -1;
    for (int l = 1; l < cbxStatusWorkflow->count() && i < 0; ++l)
        if (cbxStatusWorkflow->itemData(l).toString() == workflow.toString()) i = l;
    // No folder is in that workflow yet: the list still offers it.
    if (i < 0) {
        cbxStatusWorkflow->addItem(workflow.toString(), workflow);
        i = cbxStatusWorkflow->count() - 1;
    }
    cbxStatusWorkflow->setCurrentIndex(i);
    cbxStatusWorkflow->setEnabled(false);
    if (auto* limpa = findChild<QWidget*>(QStringLiteral("btnLimpaStatusWorkflow"))) limpa->setEnabled(false);
}
bool PaginaPesquisaPastas::exibeUltimasInseridas() const { return chkExibeUltimas->isChecked(); }
QString PaginaPesquisaPastas::ultimasInseridas() const { return edtUltimas->text(); }
void PaginaPesquisaPastas::defineUltimasInseridas(const QString& lista) { edtUltimas->setText(lista); }
bool PaginaPesquisaPastas::gridSimplificado() const { return chkGridSimplificado->isChecked(); }
void PaginaPesquisaPastas::defineFiltroTrabalhista(const FiltroTrabalhista& f)
{
    m_filtroTrabalhista = f;
    lblFiltrosPreenchidos->setVisible(!f.isEmpty());
}

// "Pesquisa Módulo Trabalhista": the labour filter panel fills the tab in
// place of the button, starting with no labour condition.
void PaginaPesquisaPastas::abreFiltroTrabalhista(QWidget* aba, QVBoxLayout* layout)
{
    if (m_dlgTrabalhista) return;
    auto* painel = new TFrm_Pesquisa_Trabalhista(aba);
    m_dlgTrabalhista = painel;
    defineFiltroTrabalhista({});
    layout->insertWidget(layout->count() - 1, painel, 1);
    layout->setStretch(layout->count() - 1, 0);
    connect(painel, &TFrm_Pesquisa_Trabalhista::limpouTudo, this, [this] { defineFiltroTrabalhista({}); });
    connect(painel, &TFrm_Pesquisa_Trabalhista::cancelado, this, [this, layout] {
        defineFiltroTrabalhista({});
        m_dlgTrabalhista = nullptr;
        m_trabalhistaAberto = false;
        layout->setStretch(layout->count() - 1, 1);
        btnTrabalhista->show();
    });
    btnTrabalhista->hide();
    painel->show();
    m_trabalhistaAberto = true;
}
void PaginaPesquisaPastas::defineFiltroHistoricoFase(const db::SqlCondition& c) { m_filtroHistoricoFase = c; }

std::optional<QString> PaginaPesquisaPastas::escolhe(const QString& operacao, const QString& atual,
                                                     std::optional<QStringList> permitidos, const QString& argumento,
                                                     bool pareceres)
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = atual;
    pedido.multiplo = true;
    pedido.permitidos = std::move(permitidos);
    pedido.argumento = argumento;
    pedido.pareceres = pareceres;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return std::nullopt;
    QString codigos = *r;
    codigos.remove(QLatin1Char('\''));
    return codigos;
}

void PaginaPesquisaPastas::multiTribunais()
{
    const auto r = escolhe(QStringLiteral("IniciaTribunais"), m_tribunais.join(QLatin1Char(',')));
    if (!r) return;
    m_tribunais = r->split(QLatin1Char(','));
    if (!codigosDaLista(*r).isEmpty())
        fp::bloqueia(cbxDistTribunal, fp::kPrata);
    else
        fp::reabilita(cbxDistTribunal);
}

void PaginaPesquisaPastas::multiUF()
{
    const auto r = escolhe(QStringLiteral("IniciaUF"), m_ufs);
    if (!r) return;
    m_ufs = *r;
    const QStringList ufs = codigosDaLista(m_ufs);
    if (ufs.isEmpty()) {
        fp::reabilita(cbxDistUF);
        return;
    }
    m_filtroUFComarca = ufs.join(QLatin1Char(','));
    fp::bloqueia(cbxDistUF, fp::kPrata);
    filtraComarcas();
}

void PaginaPesquisaPastas::ufEscolhida()
{
    m_filtroUFComarca = cbxDistUF->currentText();
    m_comarcas.clear();
    filtraComarcas();
}

void PaginaPesquisaPastas::limpaUF()
{
    cbxDistUF->setCurrentIndex(-1);
    fp::reabilita(cbxDistUF);
    m_ufs.clear();
    // The district lists unfiltered; the last state filter is still handed
    // to the district picker until a new state is chosen.
    const QString filtro = m_filtroUFComarca;
    m_filtroUFComarca.clear();
    filtraComarcas();
    m_filtroUFComarca = filtro;
    cbxDistComarca->limpa();
    fp::reabilita(cbxDistComarca);
    m_comarcas.clear();
}

void PaginaPesquisaPastas::filtraComarcas()
{
    const QStringList ufs = codigosDaLista(m_filtroUFComarca);
    auto filtro = [ufs]() -> std::optional<QStringList> {
        if (ufs.isEmpty()) return std::nullopt;
        QStringList cidades;
        QVariantList v;
        for (const QString& u : ufs) v << u;
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("UF"), v);
        try {
            db::Query q = core::database().select(QStringLiteral("SELECT Cidade FROM Rirod_Capitais WHERE ") + c.text(),
                                                  c.params());
            while (q.next()) cidades << q.value(0).toString();
        } catch (const std::exception&) {
        }
        return cidades;
    };
    cbxDistComarca->regra = filtro;
    cbxComarca->regra = filtro;
}

void PaginaPesquisaPastas::multiComarcas()
{
    const auto r = escolhe(QStringLiteral("IniciaCapitais"), m_comarcas, std::nullopt, m_filtroUFComarca);
    if (!r) return;
    m_comarcas = *r;
    if (!codigosDaLista(m_comarcas).isEmpty()) fp::bloqueia(cbxDistComarca, fp::kPrata);
}

void PaginaPesquisaPastas::multiCodMov()
{
    // The picker offers what the movement-code list offers: its own filter
    // within the movement-code profile rule.
    const auto r = escolhe(QStringLiteral("IniciaTipoMov"), m_codMov,
                           fp::ambos(m_movimentacoes->listaCodigo()->regra ? m_movimentacoes->listaCodigo()->regra() : std::nullopt, fp::regraPerfil("cod_mov")));
    if (!r) return;
    m_codMov = *r;
    if (!codigosDaLista(m_codMov).isEmpty()) fp::bloqueia(m_movimentacoes->listaCodigo(), fp::kPrata);
}

void PaginaPesquisaPastas::multiAdvogados()
{
    const auto r = escolhe(QStringLiteral("IniciaAdv"), m_advogados, core::ValoresPerfilRegra(QStringLiteral("advogado"), false));
    if (!r) return;
    m_advogados = *r;
    if (!codigosDaLista(m_advogados).isEmpty()) fp::bloqueia(cbxAdvogado, fp::kPrata);
}

void PaginaPesquisaPastas::multiFases()
{
    const auto r = escolhe(QStringLiteral("IniciaFase"), m_fases, core::ValoresPerfilRegra(QStringLiteral("fase_projeto"), false));
    if (!r) return;
    m_fases = *r;
    if (!codigosDaLista(m_fases).isEmpty()) fp::bloqueia(cbxFase, fp::kPrata);
}

void PaginaPesquisaPastas::multiRitos()
{
    const auto r = escolhe(QStringLiteral("IniciaRito"), m_ritos.join(QLatin1Char(',')));
    if (!r) return;
    m_ritos = r->split(QLatin1Char(','));
    if (!codigosDaLista(*r).isEmpty())
        fp::bloqueia(cbxRito, fp::kPrata);
    else
        fp::reabilita(cbxRito);
}

void PaginaPesquisaPastas::multiTipos(bool pareceres)
{
    const auto r = escolhe(QStringLiteral("IniciaTipoP"), m_tipos.join(QLatin1Char(',')), std::nullopt, {}, pareceres);
    if (!r) return;
    m_tipos = r->split(QLatin1Char(','));
    for (ListaPesquisa* l : {cbxTipoProcesso, m_pareceres->listaTipo()}) {
        if (!codigosDaLista(*r).isEmpty())
            fp::bloqueia(l, fp::kPrata);
        else
            fp::reabilita(l);
    }
}

void PaginaPesquisaPastas::listaAntiga(const QString& tabela, const QString& chave, const QString& exibido,
                                       QStringList& lista, ListaPesquisa* unica)
{
    // The check-list dialog fills the same list the picker fills; the single
    // list gives way while any entry is chosen (its colour unchanged).
    if (!ui_common::abreMultiSelecao(this, tabela, chave, exibido, {}, lista)) return;
    unica->setEnabled(true);
    if (!fp::naoVaziosDe(lista).isEmpty()) {
        unica->limpa();
        unica->setEnabled(false);
    }
}

void PaginaPesquisaPastas::Limpar()
{
    QWidget* tela = window();
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        bool ok = false;
        const int tag = w->property("tag").toInt(&ok);
        if (!ok || !(tag == 10 || tag == 30 || (tag >= 500 && tag <= 999)) || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(false);
        } else if (auto* l = qobject_cast<ListaPesquisa*>(w)) {
            l->limpa();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(cb == cbxStatusPasta ? cb->findText(QStringLiteral("Todos")) : -1);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->clear();
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            lw->clear();
        } else if (w->property("radioGroup").toBool()) {
            if (auto* r = w->findChild<QRadioButton*>()) r->setChecked(true);
        }
    }
    // Lists greyed by the check-list dialog come back.
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w->property("cinza3D").toBool()) fp::reabilita(w);
    m_filtroHistoricoFase = {};
    m_filtroTrabalhista = {};
    lblFiltrosPreenchidos->hide();
    for (QWidget* w : {static_cast<QWidget*>(cbxRito), static_cast<QWidget*>(cbxTipoProcesso),
                       static_cast<QWidget*>(cbxDistTribunal), static_cast<QWidget*>(cbxDistUF),
                       static_cast<QWidget*>(cbxDistComarca), static_cast<QWidget*>(cbxAdvogado),
                       static_cast<QWidget*>(cbxFase), static_cast<QWidget*>(m_movimentacoes->listaCodigo())})
        fp::reabilita(w);
    m_tribunais.clear();
    m_tipos.clear();
    m_ritos.clear();
    m_pareceres->limpaSelecoes();
    m_ufs.clear();
    m_comarcas.clear();
    m_advogados.clear();
    m_fases.clear();
    m_codMov.clear();
    if (!core::session().clientCode.isEmpty()) {
        edtCodCliente->setText(core::session().clientCode);
        edtCodCliente->setEnabled(false);
        btnCliente->hide();
        btnCodCliente->hide();
    }
}

// ------------------------------------------------------------------ criteria

void PaginaPesquisaPastas::mostraNumerosProcesso(const CriteriosPesquisa& c)
{
    edtNumProcesso->setText(c.numeroProcessoContenha);
    for (int i = 0; i < 4; ++i) edtInst[i]->setText(c.numeroInstancia[i]);
    edtProt3->setText(c.protocolo3);
    edtProt4->setText(c.protocolo4);
}

CriteriosPesquisa PaginaPesquisaPastas::criterios() const
{
    CriteriosPesquisa c;
    c.numeroProcessoContenha = edtNumProcesso->text();
    c.somenteNumeros = chkSomenteNumeros->isChecked();
    c.outraParteContenha = edtOutraParte->text();
    c.pesquisaFonetica = chkFonetica->isChecked();
    c.descricaoContenha = edtDescricao->text();
    c.pastaContenha = edtPastaContenha->text();
    c.pastaComeceCom = edtPastaComeca->text();
    c.clienteContenha = edtCliente->text();
    c.clienteIgual = edtCodCliente->text();
    c.contaClienteContenha = edtContaCliente->text();
    c.statusPasta = cbxStatusPasta->currentText();
    c.setorCusto = edtSetor->text();
    c.statusWorkflow = cbxStatusWorkflow->chave();
    c.relacionamento = chkRelacionamento->isChecked();

    c.statusCliente = cbxStatusCliente->codigo();
    c.pastaExata = edtPastaExata->text();
    c.advogadoCooperador = cbxAdvCooperador->codigo();
    c.contrato = edtContrato->text();
    c.modoRefCliente = static_cast<ModoRefCliente>(std::max(0, cbxModoRefCliente->currentIndex()));
    c.refCliente = edtRefCliente->text();
    c.volumePasta = edtVolume->text();
    c.localArquivo = edtLocal->text();
    c.grupoEconomico = cbxGrupoEconomico->codigo();
    c.grupoFinanceiro = cbxGrupoFinanceiro->chave();
    c.empreendimento = cbxEmpreendimento->chave();
    c.dataEntrada = {edtEntradaIni->text(), edtEntradaFim->text()};
    c.dataFechamento = {edtFechamentoIni->text(), edtFechamentoFim->text()};
    c.dataRef = {edtRefIni->text(), edtRefFim->text()};
    c.esfera = cbxEsfera->codigo();
    c.fase = cbxFase->codigo();
    c.advogado = cbxAdvogado->codigo();
    c.unidade = cbxUnidade->codigo();
    c.consideraSemUnidade = chkSemUnidade->isChecked();
    c.rito = cbxRito->codigo();
    c.exibeUltimas = chkExibeUltimas->isChecked();
    c.ultimasInseridas = edtUltimas->text();
    c.advogadoAssinante = cbxAdvAssinante->codigo();
    c.advogadoSocio = cbxAdvSocio->codigo();
    c.escritorio = cbxEscritorio->codigo();
    c.advOutraParteContenha = edtAdvOutraParte->text();
    c.classificacao = cbxClassificacao->chave();
    c.observacaoContenha = memObservacao->toPlainText();
    c.litisconsorcioContenha = memLitisconsorcio->toPlainText();
    c.assuntoTermos = memAssunto->toPlainText();
    c.subStatusWorkflow = cbxSubStatusWorkflow->codigo();
    c.tempoWorkflow = cbxTempoWorkflow->currentIndex() == 0   ? TempoWorkflow::Atrasado
                      : cbxTempoWorkflow->currentIndex() == 1 ? TempoWorkflow::EmTempo
                                                              : TempoWorkflow::Nenhum;
    c.prioridade = cbxPrioridade->chave();
    c.hierarquia = cbxHierarquia->chave();
    c.somenteLitis = chkSomenteLitis->isChecked();
    c.emprestada = chkEmprestada->isChecked();
    c.parteEnvolvida = cbxParteEnvolvida->codigo();
    c.parteContraria = edtParteContraria->text();

    c.statusProcesso = cbxStatusProcesso->currentIndex() < 0 ? QString() : cbxStatusProcesso->currentText();
    c.tipoProcesso = cbxTipoProcesso->codigo();
    for (int i = 0; i < 4; ++i) c.numeroInstancia[i] = edtInst[i]->text();
    c.protocolo3 = edtProt3->text();
    c.protocolo4 = edtProt4->text();
    c.tribunal = cbxTribunal->codigo();
    c.comarca = cbxComarca->codigo();
    c.tipoNaoContenha = edtTipoNaoContenha->text();
    c.outraParteLitisContenha = edtOutraParteLitis->text();
    c.processoDigital = chkDigital->isChecked();
    c.processoEstrategico = chkEstrategico->isChecked();
    c.valorInestimavel = chkInestimavel->isChecked();

    c.distTribunal = cbxDistTribunal->codigo();
    c.distVara = cbxDistVara->isHidden() ? QString() : cbxDistVara->codigo();
    c.distTipoVara = cbxDistTipoVara->isHidden() ? QString() : cbxDistTipoVara->codigo();
    c.distNumeroVara = edtDistNumVara->isHidden() ? QString() : edtDistNumVara->text();
    c.distUF = cbxDistUF->currentIndex() < 0 ? QString() : cbxDistUF->currentText();
    c.distComarca = cbxDistComarca->codigo();
    c.distNumeroProcesso = edtDistNumero->text();
    c.distNumeroProtocolo = edtDistProtocolo->text();
    c.distDataEntrada = edtDistEntrada->text();
    c.distDataSaida = edtDistSaida->text();
    c.distAtual = chkDistAtual->isChecked();

    m_movimentacoes->preenche(c);

    for (int i = 0; i < 3; ++i) c.camposLivres[i] = m_camposLivres[i].edit->isHidden() ? QString() : m_camposLivres[i].edit->text();
    c.formato = cbxFormato->chave();
    for (int i = 0; i < 15; ++i) {
        c.formatoVisivel[i] = !m_camposFormato[i].edit->isHidden();
        c.valoresFormato[i] = m_camposFormato[i].edit->text();
    }

    m_valores->preenche(c);

    m_objetos->preenche(c);

    m_anotacao->preenche(c);
    m_emprestimos->preenche(c);

    m_pareceres->preenche(c);
    m_vigilo->preenche(c);
    m_lavsync->preenche(c);

    c.tribunaisSelecionados = m_tribunais;
    c.tiposProcessoSelecionados = m_tipos;
    c.ritosSelecionados = m_ritos;
    c.ufsSelecionadas = m_ufs;
    c.comarcasSelecionadas = m_comarcas;
    c.codMovSelecionados = m_codMov;
    c.advogadosSelecionados = m_advogados;
    c.fasesSelecionadas = m_fases;
    // The open labour panel is asked at every search.
    if (m_dlgTrabalhista) {
        m_filtroTrabalhista = m_dlgTrabalhista->ETrabalhista();
        lblFiltrosPreenchidos->setVisible(!m_filtroTrabalhista.isEmpty());
    }
    c.filtroTrabalhista = m_filtroTrabalhista;
    c.filtroHistoricoFase = m_filtroHistoricoFase;
    return c;
}

} // namespace lavrix::folders
