#include "folders_quick/labour/tfrm_pastas_trabalhista.h"

#include "core/access/accesscodes.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"
#include "folders_quick/labour/regrastrabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/cadastro/rotuloscampos.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::RecordSet;

namespace {

const QString kAtencao = QStringLiteral("** ATENÇÃO **");

QLineEdit* editaTrabalhista(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    db::bindEdit(e, rs, campo);
    return e;
}

QDateEdit* campoData(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    db::bindDateEdit(e, rs, campo);
    return e;
}

QComboBox* simNao(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItem(QStringLiteral("Sim"));
    c->addItem(QStringLiteral("Não"));
    c->setCurrentIndex(-1);
    return c;
}

// "Sim"/"Não" of a respondent's witness, stored inverted: "Sim" is 0 and
// "Não" is 1 (stored data relies on it).
QComboBox* respostaInvertida(QWidget* pai, const char* nome, RecordSet* rs, const QString& campo)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItem(QStringLiteral("Sim"), 0);
    c->addItem(QStringLiteral("Não"), 1);
    db::bindComboBox(c, rs, campo);
    return c;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    return ui_common::botao(pai, nome.toLatin1().constData(), texto);
}

QWidget* linhaTrabalhista(QWidget* pai, std::initializer_list<QWidget*> itens)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* i : itens) l->addWidget(i, qobject_cast<QToolButton*>(i) ? 0 : 1);
    return w;
}


bool editando(const RecordSet* rs) { return rs->isActive() && rs->isEditing(); }

} // namespace

TFrm_Pastas_Trabalhista::TFrm_Pastas_Trabalhista(QWidget* parent) : QDialog(parent), relogio(&core::systemClock())
{
    setObjectName(QStringLiteral("Frm_Pastas_Trabalhista"));
    setWindowTitle(QStringLiteral("Trabalhista"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    m_dm = TDM_Pastas::instancia();
    if (!m_dm) m_dm = new TDM_Pastas(this);
    qryTrabalhista = m_dm->dataset(QStringLiteral("qryTrabalhista"));
    m_dm->defineVerificacaoTrabalhista([this](RecordSet& rs) {
        return ui_common::VerificaCamposObrigatorios(this, &rs, QStringLiteral("Trabalhista"));
    });

    qryFuncoes = criaLista("qryFuncoes",
                           QStringLiteral("SELECT F.*, S.descricao AS Setor, FU.descricao AS Funcao "
                                          "FROM Rirod_Trabalhista_Funcoes F "
                                          "LEFT JOIN Rirod_Trabalhista_Cadastro S ON S.id = F.codigo_setor_trabalhista "
                                          "LEFT JOIN Rirod_Trabalhista_Cadastro FU ON FU.id = F.codigo_funcao "
                                          "WHERE F.id_trabalhista = :id"),
                           QStringLiteral("Rirod_Trabalhista_Funcoes"));
    for (const char* c : {"Setor", "Funcao"})
        qryFuncoes->addField(QString::fromLatin1(c), db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
    qryFuncoes->addField(QStringLiteral("codigo_funcao"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Função"));
    qryFuncoes->addField(QStringLiteral("codigo_setor_trabalhista"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Setor"));
    qryFuncoes->addField(QStringLiteral("codigo_subsetor_trabalhista"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Sub Setor"));
    ui_common::RotulosAoAbrir(qryFuncoes, {{"Funcao", "Função"}, {"Setor", "Setor"}, {"data_inicio", "Data Início"}, {"data_saida", "Data Saída"},
                         {"salario_hora", "Salário Hora"}, {"salario_mensal", "Salário Mensal"}});

    qryHorarios = criaLista("qryHorarios", QStringLiteral("SELECT * FROM Rirod_Trabalhista_Horario WHERE id_trabalhista = :id"),
                            QStringLiteral("Rirod_Trabalhista_Horario"));
    qryHorarios->addCalculatedField(QStringLiteral("Permanencia"), db::ColumnType::Text, [this](const db::RecordView& r) -> QVariant {
        return Permanencia(r.value(QStringLiteral("data_inicial")).toDateTime(), r.value(QStringLiteral("data_fim")).toDateTime(),
                           relogio->now());
    });
    ui_common::RotulosAoAbrir(qryHorarios, {{"hora_inicial", "Hora Inicial"}, {"hora_fim", "Hora Fim"}, {"data_inicial", "Data Inicial"},
                          {"data_fim", "Data Fim"}, {"Permanencia", "Permanência"}, {"Obs", "Observação"}});

    const QString testemunhas = QStringLiteral("SELECT * FROM Rirod_Trabalhista_Testemunhas WHERE id_trabalhista = :id AND tipo = %1");
    qryTestReclamante = criaLista("qryTestReclamante", testemunhas.arg(0), QStringLiteral("Rirod_Trabalhista_Testemunhas"));
    qryTestReclamada = criaLista("qryTestReclamada", testemunhas.arg(1), QStringLiteral("Rirod_Trabalhista_Testemunhas"));
    for (RecordSet* rs : {qryTestReclamante, qryTestReclamada}) {
        rs->addField(QStringLiteral("nome"), db::ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Nome")).setRequired();
        ui_common::RotulosAoAbrir(rs, {{"cpf", "CPF"}, {"MATRICULA", "Matrícula"}, {"TESTEMUNHA", "Testemunha"}, {"TELEFONE", "Telefone"},
                     {"DT_AUDIENCIA", "Data audiência"}});
    }
    qryAgenteInsalubre = criaLista("qryAgenteInsalubre",
                                   QStringLiteral("SELECT A.*, C.descricao FROM Rirod_Trabalhista_AgentesInsalu A "
                                                  "INNER JOIN Rirod_Trabalhista_Cadastro C ON C.id = A.codigo_agenteinsalubre "
                                                  "WHERE A.id_trabalhista = :id"),
                                   QStringLiteral("Rirod_Trabalhista_AgentesInsalu"));
    qryAgentePericul = criaLista("qryAgentePericul",
                                 QStringLiteral("SELECT A.*, C.descricao FROM Rirod_Trabalhista_AgentesPeric A "
                                                "INNER JOIN Rirod_Trabalhista_Cadastro C ON C.id = A.codigo_agenteperic "
                                                "WHERE A.id_trabalhista = :id"),
                                 QStringLiteral("Rirod_Trabalhista_AgentesPeric"));
    qryAgenteInsalubre->addField(QStringLiteral("codigo_agenteinsalubre"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Agente Insalubre"));
    qryAgentePericul->addField(QStringLiteral("codigo_agenteperic"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Agente Periculoso"));
    for (RecordSet* rs : {qryAgenteInsalubre, qryAgentePericul}) {
        rs->addField(QStringLiteral("descricao"), db::ColumnType::Text).setReadOnly(true).setInUpdate(false);
        ui_common::RotulosAoAbrir(rs, {{"descricao", "Agente"}});
    }

    qryOcorrencias = new RecordSet(core::database(),
                                   QStringLiteral("SELECT ID, DESCRICAO_OCORRENCIA FROM RIROD_TRABALHISTA_OCORRENCIAS "
                                                  "ORDER BY DESCRICAO_OCORRENCIA"),
                                   this);
    qryOcorrencias->setObjectName(QStringLiteral("qryOcorrencias"));
    qryOcorrencias->setReadOnly(true);
    qryListaCategoria = new RecordSet(core::database(), {}, this);
    qryListaCategoria->setObjectName(QStringLiteral("qryListaCategoria"));
    qryListaCategoria->setReadOnly(true);
    ui_common::RotulosAoAbrir(qryListaCategoria, {{"Codigo", "Código"}, {"descricao", "Descrição"}});
    qryListaTipoOutraParte = new RecordSet(core::database(), {}, this);
    qryListaTipoOutraParte->setObjectName(QStringLiteral("qryListaTipoOutraParte"));
    qryListaTipoOutraParte->setReadOnly(true);
    ui_common::RotulosAoAbrir(qryListaTipoOutraParte, {{"Tipo", "Código"}, {"descricao", "Descrição"}});

    // The rule menu of every lookup field.
    PopRegra = new QMenu(this);
    PopRegra->setObjectName(QStringLiteral("PopRegra"));
    mnuAdicionarRegra = PopRegra->addAction(QStringLiteral("Adicionar Regra de Registro"));
    mnuAdicionarRegra->setObjectName(QStringLiteral("mnuAdicionarRegra"));
    mnuExcluirRegra = PopRegra->addAction(QStringLiteral("Excluir Regra"));
    mnuExcluirRegra->setObjectName(QStringLiteral("mnuExcluirRegra"));
    mnuAdicionarRegra->setEnabled(false);
    mnuExcluirRegra->setEnabled(false);
    ui::conecta(mnuAdicionarRegra, &QAction::triggered, this, [this] { AdicionarRegraClick(); });
    ui::conecta(mnuExcluirRegra, &QAction::triggered, this, [this] { ExcluirRegraClick(); });

    auto* principal = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    principal->addWidget(PageControl, 1);

    m_abaTrabalhista = criaAbaTrabalhista();
    PageControl->addTab(m_abaTrabalhista, QStringLiteral("Trabalhista"));

    // Testemunha Reclamada
    {
        Aba& a = criaAba(QStringLiteral("Reclamada"), QStringLiteral("Testemunha Reclamada"), qryTestReclamada,
                         QStringLiteral("Rirod_Trabalhista_Testemunhas"), 1, QStringLiteral("TestemunhaReclamada"));
        a.reclamada = true;
        auto* f = new QGridLayout(a.entrada);
        QLineEdit* nome = editaTrabalhista(a.entrada, "edtNomeReclamada", qryTestReclamada, QStringLiteral("nome"));
        nome->setMaxLength(100);
        ui_common::pintaControle(nome, ui_common::corObrigatoria());
        QLineEdit* cpf = editaTrabalhista(a.entrada, "edtCpfReclamada", qryTestReclamada, QStringLiteral("cpf"));
        cpf->setMaxLength(20);
        QLineEdit* matricula = editaTrabalhista(a.entrada, "edtMatriculaReclamada", qryTestReclamada, QStringLiteral("MATRICULA"));
        matricula->setMaxLength(6);
        QLineEdit* fone = editaTrabalhista(a.entrada, "edtTelefoneReclamada", qryTestReclamada, QStringLiteral("TELEFONE"));
        fone->setMaxLength(30);
        QDateEdit* audiencia = campoData(a.entrada, "edtDtAudiencia", qryTestReclamada, QStringLiteral("DT_AUDIENCIA"));
        auto* ocorrencia = new QComboBox(a.entrada);
        ocorrencia->setObjectName(QStringLiteral("cbOcorrencia"));
        db::bindLookupCombo(ocorrencia, qryTestReclamada, QStringLiteral("ID_OCORRENCIA"), qryOcorrencias, QStringLiteral("ID"),
                            QStringLiteral("DESCRICAO_OCORRENCIA"));
        QComboBox* conhece = respostaInvertida(a.entrada, "cbConheceReclamante", qryTestReclamada,
                                               QStringLiteral("TESTEMUNHA_CONHECE_RECLAMANTE"));
        QComboBox* carta = respostaInvertida(a.entrada, "cbCartaConvite", qryTestReclamada, QStringLiteral("CARTA_CONVITE"));
        const std::pair<const char*, QWidget*> campos[] = {
            {"Nome ", nome},           {"CPF", cpf},           {"Matrícula", matricula},
            {"Telefone", fone},        {"Data audiência", audiencia}, {"Ocorrência", ocorrencia},
            {"Testemunha conhecia reclamante?", conhece}, {"Carta convite?", carta}};
        int i = 0;
        for (const auto& [rotulo, w] : campos) {
            f->addWidget(new QLabel(QString::fromUtf8(rotulo), a.entrada), i / 2, (i % 2) * 2);
            f->addWidget(w, i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        a.focoInserir = nome;
        a.verifica = [this] {
            if (!qryTestReclamada->value(QStringLiteral("nome")).toString().trimmed().isEmpty()) return true;
            ui::warning(QStringLiteral("Favor digitar o nome !"));
            return false;
        };
        // This tab's grid paints its cells with the shared grid painter.
        auto* grade = new ui_common::Grid(a.aba);
        grade->setObjectName(QStringLiteral("grdReclamada"));
        a.aba->layout()->replaceWidget(a.grade, grade);
        delete a.grade;
        a.grade = grade;
        ui_common::bindGrid(grade, qryTestReclamada,
                            {{QStringLiteral("nome"), QStringLiteral("Nome")},
                             {QStringLiteral("cpf"), QStringLiteral("CPF")},
                             {QStringLiteral("MATRICULA"), QStringLiteral("Matrícula")},
                             {QStringLiteral("TESTEMUNHA"), QStringLiteral("Testemunha")},
                             {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                             {QStringLiteral("DT_AUDIENCIA"), QStringLiteral("Data audiência")}});
        grade->setStateProvider([this] { return qryTestReclamada->state(); });
    }
    // Testemunha Reclamante
    {
        Aba& a = criaAba(QStringLiteral("Reclamante"), QStringLiteral("Testemunha Reclamante"), qryTestReclamante,
                         QStringLiteral("Rirod_Trabalhista_Testemunhas"), 0, QStringLiteral("TestemunhaReclamante"));
        auto* f = new QFormLayout(a.entrada);
        QLineEdit* nome = editaTrabalhista(a.entrada, "edtNomeReclamante", qryTestReclamante, QStringLiteral("nome"));
        nome->setMaxLength(100);
        ui_common::pintaControle(nome, ui_common::corObrigatoria());
        QLineEdit* cpf = editaTrabalhista(a.entrada, "edtCpfReclamante", qryTestReclamante, QStringLiteral("cpf"));
        cpf->setMaxLength(20);
        f->addRow(QStringLiteral("Nome "), nome);
        f->addRow(QStringLiteral("CPF"), cpf);
        a.verifica = [this] {
            if (!qryTestReclamante->value(QStringLiteral("nome")).toString().trimmed().isEmpty()) return true;
            ui::warning(QStringLiteral("Favor digitar o nome !"));
            return false;
        };
        db::bindView(a.vista(), qryTestReclamante, {"nome", "cpf"});
    }
    // Funções
    {
        Aba& a = criaAba(QStringLiteral("Funcoes"), QStringLiteral("Funções"), qryFuncoes, QStringLiteral("Rirod_Trabalhista_Funcoes"),
                         -1, QStringLiteral("Funcoes"));
        auto* f = new QFormLayout(a.entrada);
        QComboBox* funcao = lookup(a.entrada, QStringLiteral("codigo_funcao"), qryFuncoes, "SpeedButton18");
        ui_common::pintaControle(funcao, ui_common::corObrigatoria());
        f->addRow(QStringLiteral("Função"), funcao->parentWidget() == a.entrada ? funcao : funcao->parentWidget());
        QComboBox* setor = lookup(a.entrada, QStringLiteral("codigo_setor_trabalhista"), qryFuncoes, "SpeedButton19");
        f->addRow(QStringLiteral("Setor"), setor->parentWidget());
        QComboBox* sub = lookup(a.entrada, QStringLiteral("codigo_subsetor_trabalhista"), qryFuncoes, "SpeedButton20");
        f->addRow(QStringLiteral("Sub Setor"), sub->parentWidget());
        f->addRow(QStringLiteral("Data Início"), campoData(a.entrada, "edtDataInicio", qryFuncoes, QStringLiteral("data_inicio")));
        f->addRow(QStringLiteral("Data Saída"), campoData(a.entrada, "edtDataSaida", qryFuncoes, QStringLiteral("data_saida")));
        QLineEdit* hora = editaTrabalhista(a.entrada, "edtSalarioHora", qryFuncoes, QStringLiteral("salario_hora"));
        QLineEdit* mes = editaTrabalhista(a.entrada, "edtSalarioMensal", qryFuncoes, QStringLiteral("salario_mensal"));
        ui_common::defineTag(hora, 545);
        ui_common::defineTag(mes, 545);
        f->addRow(QStringLiteral("Salário Hora"), hora);
        f->addRow(QStringLiteral("Salário Mensal"), mes);
        a.verifica = [this] {
            if (!qryFuncoes->fieldByName(QStringLiteral("codigo_funcao")).isNull()) return true;
            ui::warning(QStringLiteral("Favor selecionar a função !"));
            return false;
        };
        db::bindView(a.vista(), qryFuncoes, {"Funcao", "Setor", "data_inicio", "data_saida", "salario_hora", "salario_mensal"});
    }
    // Horário
    {
        Aba& a = criaAba(QStringLiteral("Horarios"), QStringLiteral("Horário"), qryHorarios, QStringLiteral("Rirod_Trabalhista_Horario"),
                         -1, QStringLiteral("Horarios"));
        auto* f = new QFormLayout(a.entrada);
        auto* inicial = new QLineEdit(a.entrada);
        inicial->setObjectName(QStringLiteral("edtHoraInicial"));
        db::bindMaskedEdit(inicial, qryHorarios, QStringLiteral("hora_inicial"), QStringLiteral("99:99;_"));
        auto* fim = new QLineEdit(a.entrada);
        fim->setObjectName(QStringLiteral("edtHoraFim"));
        db::bindMaskedEdit(fim, qryHorarios, QStringLiteral("hora_fim"), QStringLiteral("99:99;_"));
        f->addRow(QStringLiteral("Hora Inicial"), inicial);
        f->addRow(QStringLiteral("Hora Fim"), fim);
        f->addRow(QStringLiteral("Data Inicial"), campoData(a.entrada, "edtDataInicial", qryHorarios, QStringLiteral("data_inicial")));
        f->addRow(QStringLiteral("Data Fim"), campoData(a.entrada, "edtDataFim", qryHorarios, QStringLiteral("data_fim")));
        QLineEdit* obs = editaTrabalhista(a.entrada, "edtObs", qryHorarios, QStringLiteral("Obs"));
        obs->setMaxLength(100);
        f->addRow(QStringLiteral("Observação"), obs);
        auto* permanencia = new QLabel(a.entrada);
        permanencia->setObjectName(QStringLiteral("lblPermanencia"));
        db::bindLabel(permanencia, qryHorarios, QStringLiteral("Permanencia"));
        f->addRow(QStringLiteral("Permanência"), permanencia);
        a.focoInserir = inicial;
        a.verifica = [this] {
            if (!core::HoraValida(qryHorarios->value(QStringLiteral("hora_inicial")).toString())) {
                ui::warning(QStringLiteral("Hora inicial inválida !"));
                return false;
            }
            if (!core::HoraValida(qryHorarios->value(QStringLiteral("hora_fim")).toString())) {
                ui::warning(QStringLiteral("Hora final inválida !"));
                return false;
            }
            return true;
        };
        db::bindView(a.vista(), qryHorarios, {"hora_inicial", "hora_fim", "data_inicial", "data_fim", "Permanencia", "Obs"});
    }
    // The two agent tabs.
    const struct {
        const char* sufixo;
        const char* titulo;
        RecordSet* rs;
        const char* tabela;
        const char* rotulo;
        const char* coluna;
        const char* limpar;
    } agentes[] = {{"AgenteInsa", "Agentes Insalubres", qryAgenteInsalubre, "Rirod_Trabalhista_AgentesInsalu", "AgenteInsalubre",
                    "codigo_agenteinsalubre", "SpeedButton22"},
                   {"AgentePeric", "Agentes Periculosos", qryAgentePericul, "Rirod_Trabalhista_AgentesPeric", "AgentePericulosos",
                    "codigo_agenteperic", "SpeedButton23"}};
    for (const auto& g : agentes) {
        Aba& a = criaAba(QString::fromLatin1(g.sufixo), QString::fromUtf8(g.titulo), g.rs, QString::fromLatin1(g.tabela), -1,
                         QString::fromLatin1(g.rotulo));
        auto* f = new QFormLayout(a.entrada);
        QComboBox* agente = lookup(a.entrada, QString::fromLatin1(g.coluna), g.rs, g.limpar);
        ui_common::pintaControle(agente, ui_common::corObrigatoria());
        f->addRow(QStringLiteral("Agente"), agente->parentWidget());
        RecordSet* rs = g.rs;
        const QString coluna = QString::fromLatin1(g.coluna);
        a.verifica = [rs, coluna] {
            if (!rs->fieldByName(coluna).isNull()) return true;
            ui::warning(QStringLiteral("Favor selecionar o agente !"));
            return false;
        };
        db::bindView(a.vista(), g.rs, {"descricao"});
    }

    m_abaConfig = criaAbaConfiguracao();
    PageControl->addTab(m_abaConfig, QStringLiteral("Configuração"));

    auto* rodape = new QHBoxLayout;
    Btn_AtivarConfig = botao(this, QStringLiteral("Btn_AtivarConfig"), QStringLiteral("Ativar Configuração"));
    Btn_Gravar = botao(this, QStringLiteral("Btn_Gravar"), QStringLiteral("&Gravar"));
    rodape->addWidget(Btn_AtivarConfig);
    rodape->addStretch();
    rodape->addWidget(Btn_Gravar);
    principal->addLayout(rodape);
    ui::conecta(Btn_Gravar, &QPushButton::clicked, this, [this] { Btn_GravarClick(); });
    ui::conecta(Btn_AtivarConfig, &QPushButton::clicked, this, [this] { Btn_AtivarConfigClick(); });
    ui::conecta(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    // FormCreate: the list grids fill their entry panels; the respondent
    // witness's entry panel is disabled; "Trabalhista" is the active tab.
    for (Aba* a : m_abas) {
        a->entrada->setVisible(a->reclamada);
        a->grade->setVisible(true);
        if (a->reclamada) a->entrada->setEnabled(false);
    }
    PageControl->setCurrentWidget(m_abaTrabalhista);

    // FormShow.
    PageControl->setTabVisible(PageControl->indexOf(m_abaConfig), false);
    ui_common::ConfiguraComponentes(this);
    CarregarConfig();
    Btn_AtivarConfig->setVisible(ui_common::acessoPermitido(QString::fromLatin1(core::access::RegraTrabalhista), false));
    ui_common::AplicaRegrasTela(this);
}

TFrm_Pastas_Trabalhista::~TFrm_Pastas_Trabalhista()
{
    if (m_dm) m_dm->defineVerificacaoTrabalhista({});
    qDeleteAll(m_abas);
}

RecordSet* TFrm_Pastas_Trabalhista::criaLista(const char* nome, const QString& sql, const QString& tabela)
{
    auto* rs = new RecordSet(core::database(), sql, this);
    rs->setObjectName(QString::fromLatin1(nome));
    rs->setUpdateTable(tabela, {QStringLiteral("id")});
    rs->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    return rs;
}

QComboBox* TFrm_Pastas_Trabalhista::lookup(QWidget* pai, const QString& coluna, RecordSet* alvo, const char* limpar)
{
    auto* lista = new RecordSet(core::database(), {}, this);
    lista->setObjectName(QStringLiteral("qryLista_") + coluna);
    lista->setReadOnly(true);
    auto* combo = new QComboBox(pai);
    combo->setObjectName(QStringLiteral("cb_") + coluna);
    db::bindLookupCombo(combo, alvo, coluna, lista, QStringLiteral("id"), QStringLiteral("descricao"));
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(combo, &QWidget::customContextMenuRequested, this, [this, combo, coluna](const QPoint& p) {
        m_colunaPopup = coluna;
        PopRegra->popup(combo->mapToGlobal(p));
    });
    auto* botaoLimpar = new QToolButton(pai);
    botaoLimpar->setObjectName(QString::fromLatin1(limpar));
    botaoLimpar->setText(QStringLiteral("Limpar"));
    botaoLimpar->setToolTip(QStringLiteral("Limpar"));
    ui::conecta(botaoLimpar, &QToolButton::clicked, this, [alvo, coluna] {
        // Only a record being entered can lose its value.
        if (editando(alvo)) alvo->fieldByName(coluna).clear();
    });
    linhaTrabalhista(pai, {combo, botaoLimpar});
    m_lookups.append({coluna, alvo, lista, combo});
    return combo;
}

QComboBox* TFrm_Pastas_Trabalhista::campoLookup(const QString& coluna) const
{
    for (const Lookup& l : m_lookups)
        if (l.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return l.combo;
    return nullptr;
}

RecordSet* TFrm_Pastas_Trabalhista::listaLookup(const QString& coluna) const
{
    for (const Lookup& l : m_lookups)
        if (l.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return l.lista;
    return nullptr;
}

QWidget* TFrm_Pastas_Trabalhista::criaAbaTrabalhista()
{
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("tsTrabalhista"));
    rolagem->setWidgetResizable(true);
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pnlTrabalhista"));
    rolagem->setWidget(p);
    auto* g = new QGridLayout(p);
    int i = 0;
    const auto poe = [&](const QString& rotulo, QWidget* w) {
        g->addWidget(new QLabel(rotulo, p), i / 2, (i % 2) * 2);
        g->addWidget(w, i / 2, (i % 2) * 2 + 1);
        ++i;
    };
    RecordSet* t = qryTrabalhista;
    QLineEdit* usuario = editaTrabalhista(p, "edtUsuario", t, QStringLiteral("usuario"));
    usuario->setReadOnly(true);
    QLineEdit* cadastro = editaTrabalhista(p, "edtDataCad", t, QStringLiteral("data_cad"));
    cadastro->setReadOnly(true);
    poe(QStringLiteral("Usuário"), usuario);
    poe(QStringLiteral("Data Cadastro"), cadastro);
    const auto lk = [&](const char* rotulo, const char* coluna, const char* limpar) {
        QComboBox* c = lookup(p, QString::fromLatin1(coluna), t, limpar);
        poe(QString::fromUtf8(rotulo), c->parentWidget() == p ? c : c->parentWidget());
    };
    lk("Tipo de Contratação", "codigo_tipo_contratacao", "SpeedButton1");
    lk("Empregador", "codigo_empregador", "SpeedButton2");
    lk("Contrato Ativo", "codigo_contratoativo", "SpeedButton3");
    QLineEdit* matricula = editaTrabalhista(p, "edtNumeroMatricula", t, QStringLiteral("numero_matricula"));
    matricula->setMaxLength(50);
    poe(QStringLiteral("Número Matrícula"), matricula);
    poe(QStringLiteral("Data Admissão"), campoData(p, "edtDataAdmissao", t, QStringLiteral("data_admissao")));
    poe(QStringLiteral("Data Demissão"), campoData(p, "edtDataDemissao", t, QStringLiteral("data_demissao")));
    lk("Perito", "codigo_perito", "SpeedButton4");
    lk("Perito Médico", "codigo_peritomedico", "SpeedButton5");
    lk("Perito Engenheiro", "codigo_peritoengenheiro", "SpeedButton6");
    lk("Perito Contábil", "codigo_peritocontabil", "SpeedButton7");
    lk("Laudo", "codigo_laudo", "SpeedButton8");
    lk("Laudo Médico", "codigo_laudomedico", "SpeedButton9");
    lk("Laudo Engenheiro", "codigo_laudoengenheiro", "SpeedButton10");
    lk("Caracterização", "codigo_caracterizacao", "SpeedButton11");
    lk("Capacidade laboral", "codigo_capacidadelaboral", "SpeedButton12");
    Cb_Nexo = simNao(p, "Cb_Nexo");
    Cb_Responsabilidade = simNao(p, "Cb_Responsabilidade");
    const auto semEscolha = [&](QComboBox* c, const char* nome) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [c] { c->setCurrentIndex(-1); });
        return linhaTrabalhista(p, {c, b});
    };
    poe(QStringLiteral("Nexo causal estabelecido "), semEscolha(Cb_Nexo, "SpeedButton13"));
    poe(QStringLiteral("Responsabilidade Estabelecida"), semEscolha(Cb_Responsabilidade, "SpeedButton14"));
    QLineEdit* liquido = editaTrabalhista(p, "edtValorLiquido", t, QStringLiteral("valor_liquido"));
    QLineEdit* total = editaTrabalhista(p, "edtValorTotal", t, QStringLiteral("valor_total"));
    ui_common::defineTag(liquido, 545);
    ui_common::defineTag(total, 545);
    poe(QStringLiteral("Valor Líquido"), liquido);
    poe(QStringLiteral("Valor Total"), total);
    lk("Juiz 1º Instância", "codigo_juiz_primeirainsta", "SpeedButton15");
    lk("Relator 2º Instância", "codigo_relator_segundainsta", "SpeedButton16");
    lk("Relator de STF", "codigo_relator_STF", "SpeedButton17");
    lk("Relator Tribunal Superior", "codigo_relator_TS", "SpeedButton21");
    g->setRowStretch(i / 2 + 1, 1);
    return rolagem;
}

TFrm_Pastas_Trabalhista::Aba& TFrm_Pastas_Trabalhista::criaAba(const QString& sufixo, const QString& titulo, RecordSet* rs,
                                                               const QString& tabela, int tipo, const QString& rotulo)
{
    auto* a = new Aba;
    a->sufixo = sufixo;
    a->rs = rs;
    a->tabela = tabela;
    a->tipo = tipo;
    a->rotulo = rotulo;
    a->aba = new QWidget;
    a->aba->setObjectName(QStringLiteral("ts") + sufixo);
    auto* v = new QVBoxLayout(a->aba);
    a->entrada = new QWidget(a->aba);
    a->entrada->setObjectName(QStringLiteral("pnl") + sufixo);
    auto* vista = new QTableView(a->aba);
    vista->setObjectName(QStringLiteral("grd") + sufixo);
    vista->verticalHeader()->hide();
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    a->grade = vista;
    a->botoes = new QWidget(a->aba);
    a->botoes->setObjectName(QStringLiteral("pnlBotoes") + sufixo);
    auto* b = new QHBoxLayout(a->botoes);
    b->setContentsMargins(0, 0, 0, 0);
    a->inserir = botao(a->botoes, QStringLiteral("Btn_Inserir") + sufixo, QStringLiteral("Inserir"));
    a->gravar = botao(a->botoes, QStringLiteral("Btn_Gravar") + sufixo, QStringLiteral("Gravar"));
    a->cancelar = botao(a->botoes, QStringLiteral("Btn_Cancelar") + sufixo, QStringLiteral("Cancelar"));
    a->apagar = botao(a->botoes, QStringLiteral("Btn_Apagar") + sufixo, QStringLiteral("Apagar"));
    a->editar = botao(a->botoes, QStringLiteral("Btn_Editar") + sufixo, QStringLiteral("Editar"));
    for (QPushButton* x : {a->inserir, a->gravar, a->cancelar, a->apagar, a->editar}) b->addWidget(x);
    b->addStretch();
    a->gravar->setEnabled(false);
    a->cancelar->setEnabled(false);
    v->addWidget(a->entrada);
    v->addWidget(a->grade, 1);
    v->addWidget(a->botoes);
    PageControl->addTab(a->aba, titulo);
    m_abas << a;
    ligaBotoes(*a);
    return *a;
}

QWidget* TFrm_Pastas_Trabalhista::criaAbaConfiguracao()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsConfiguracao"));
    auto* v = new QVBoxLayout(p);
    p_campo = new QLabel(p);
    p_campo->setObjectName(QStringLiteral("p_campo"));
    p_campo->setAlignment(Qt::AlignCenter);
    QFont f = p_campo->font();
    f.setBold(true);
    p_campo->setFont(f);
    Le_busca = new QLineEdit(p);
    Le_busca->setObjectName(QStringLiteral("Le_busca"));
    Le_busca->setPlaceholderText(QStringLiteral("Pesquisar"));
    grdConfig = new QTableView(p);
    grdConfig->setObjectName(QStringLiteral("grdConfig"));
    grdConfig->verticalHeader()->hide();
    grdConfig->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdConfig->setSelectionMode(QAbstractItemView::SingleSelection);
    grdConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* associar = botao(p, QStringLiteral("Btn_Associar"), QStringLiteral("Associar"));
    auto* cancelar = botao(p, QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"));
    auto* cadastro = botao(p, QStringLiteral("SB_Cad_Classificacao"), QStringLiteral("Cadastrar"));
    v->addWidget(p_campo);
    v->addWidget(linhaTrabalhista(p, {new QLabel(QStringLiteral("Busca"), p), Le_busca, cadastro}));
    v->addWidget(grdConfig, 1);
    v->addWidget(linhaTrabalhista(p, {associar, cancelar}));
    ui::conecta(Le_busca, &QLineEdit::textEdited, this, [this] { Le_buscaChange(); });
    ui::conecta(associar, &QPushButton::clicked, this, [this] { Btn_AssociarClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { AtivaDesativaConfig(); });
    ui::conecta(cadastro, &QPushButton::clicked, this, [this] { SB_Cad_ClassificacaoClick(); });
    return p;
}

} // namespace lavrix::folders_quick
