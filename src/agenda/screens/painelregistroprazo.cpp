#include "agenda/screens/painelregistroprazo.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/data/tdm_agenda.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/screens/controlesagenda.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;
using namespace controles;
using ui_common::ListaRestrita;

constexpr int PapelStatusCodMov = Qt::UserRole + 3;
constexpr int PapelSetorCodMov = Qt::UserRole + 4;
constexpr int PapelSomentePastas = Qt::UserRole + 5;
constexpr int PapelProtocolo = Qt::UserRole + 6;
constexpr int PapelSetorAdv = Qt::UserRole + 7;
constexpr int PapelUnidadeAdv = Qt::UserRole + 8;

const char* const kFormatoDataHoraRegistro = "dd/MM/yyyy hh:mm:ss";

QString textoDataHora(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    QDateTime d = v.toDateTime();
    if (!d.isValid()) d = QDateTime::fromString(v.toString(), Qt::ISODate);
    return d.isValid() ? d.toString(QString::fromLatin1(kFormatoDataHoraRegistro)) : v.toString();
}

QDateTime dataHoraDoTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    return core::TextoParaDataHora(texto).value_or(QDateTime());
}

void selecionaChave(QComboBox* c, const QVariant& chave)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(chave.isNull() || chave.toString().isEmpty() ? -1 : c->findData(chave.toString()));
}

// The columns the panel's record set holds.

// A record-panel control bound to a field of the panel's record set: it
// shows the field (dates as "dd/mm/yyyy hh:mm:ss", lists by their key); the
// panel reads the controls back when the entry is saved.
class LigacaoPainel : public db::FieldLink {
public:
    LigacaoPainel(QWidget* w, db::RecordSet* rs, const QString& campo) : db::FieldLink(w, rs, campo) {}

protected:
    void show(const QVariant& v, const db::Field* f) override
    {
        if (auto* e = qobject_cast<QLineEdit*>(widget())) {
            const bool data = f && f->type() == db::ColumnType::DateTime;
            e->setText(data ? textoDataHora(v) : v.toString());
        } else if (auto* c = qobject_cast<QComboBox*>(widget())) {
            selecionaChave(c, v);
        }
    }
};

bool parametroRegistro(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

} // namespace

PainelRegistroPrazo::PainelRegistroPrazo(const std::function<QWidget*(int)>& botoesAudiencia, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(s("PanelRegistro"));
    // The data area (locked for protocol tasks) above the panel's buttons.
    auto* raizPainel = new QVBoxLayout(this);
    raizPainel->setContentsMargins(0, 0, 0, 0);
    raizPainel->setSpacing(2);
    m_dados = new QWidget;
    m_dados->setObjectName(s("PanelDadosPrazo"));
    raizPainel->addWidget(m_dados);
    auto* g = new QGridLayout(m_dados);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    const auto rotulo = [&](const QString& texto, QWidget* campo, const QString& nome = {}) {
        auto* l = new QLabel(texto);
        if (!nome.isEmpty()) l->setObjectName(nome);
        l->setBuddy(campo);
        return l;
    };
    // Mandatory fields in the mandatory colour, which the form's check reads.
    const auto verde = [](QWidget* w) {
        ui_common::pintaControle(w, ui_common::corObrigatoria());
        if (qobject_cast<QComboBox*>(w)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Button, ui_common::corObrigatoria());
            w->setPalette(p);
        }
    };
    m_pasta = edit(s("DBEdit1"));
    m_localizaPasta = new QToolButton;
    m_localizaPasta->setObjectName(s("SB_LocalizaPasta"));
    m_localizaPasta->setText(s("P"));
    m_localizaPasta->setToolTip(s("Localizar pasta"));
    auto* botaoAbrePasta = new QToolButton;
    botaoAbrePasta->setObjectName(s("SpeedButton4"));
    botaoAbrePasta->setText(s("A"));
    botaoAbrePasta->setToolTip(s("Abre Pasta"));
    m_movimentacao = edit(s("DBEdit2"));
    m_movimentacao->setValidator(new QIntValidator(0, 2147483647, m_movimentacao));
    m_data = edit(s("DBEdit3"));
    m_data->setMinimumWidth(150);
    verde(m_data);
    m_inseridoPor = listaRestrita(s("DBLookupComboBox1"));
    verde(m_inseridoPor);
    m_prazoPara = listaRestrita(s("DBLookupComboBox7"));
    verde(m_prazoPara);
    m_copias = new QToolButton;
    m_copias->setObjectName(s("SB_Advogado_Copia"));
    m_copias->setText(s("Advogado em cópia"));
    m_codMov = listaRestrita(s("DBLookupComboBox5"));
    verde(m_codMov);
    m_unidade = listaRestrita(s("DBLookupComboBox6"));
    m_prioridade = new QComboBox;
    m_prioridade->setObjectName(s("DBComboBox1"));
    for (int i = 0; i <= 10; ++i) m_prioridade->addItem(QString::number(i), i);
    m_prazo = edit(s("DBEdit4"));
    verde(m_prazo);
    auto* botaoCalculadora = new QToolButton;
    botaoCalculadora->setObjectName(s("SB_Calculadora"));
    botaoCalculadora->setText(s("..."));
    botaoCalculadora->setToolTip(s("Calculadora de prazos"));
    m_avisoDias = new QSpinBox;
    m_avisoDias->setObjectName(s("DBEditAviso"));
    m_avisoDias->setRange(0, 9999);
    m_confirmar = caixa(s("DBCheckBox1"), s("Confirmar Cumprimento"));
    m_status = grupoRadios(s("DBRadioGroup1"), s("Status"), {s("Ativo"), s("Inativo"), s("Confirmar")}, 0, true);
    m_fechamento = edit(s("DBEdit5"));
    m_fechamento->setEnabled(false);
    m_prazoFatal = edit(s("DBEdit6"));
    m_calendarioFatal = campoData(s("Dtp_PrazoFatal"));
    m_valor = edit(s("DBEdit7"));
    m_remarcado = edit(s("DBEdit8"));
    m_remarcado->setReadOnly(true);
    m_obs = new QPlainTextEdit;
    m_obs->setObjectName(s("DBMemo1"));
    m_obs->setMaximumHeight(70);
    m_rotuloValor = rotulo(s("Valor"), m_valor, s("lblValor"));
    m_rotuloValor->setVisible(false);
    m_valor->setVisible(false);

    int r = 0;
    g->addWidget(rotulo(s("Pasta"), m_pasta), r, 0);
    g->addWidget(linha({m_pasta, m_localizaPasta, botaoAbrePasta}), r, 1);
    g->addWidget(rotulo(s("Mov. Núm."), m_movimentacao), r, 2);
    g->addWidget(m_movimentacao, r, 3);
    g->addWidget(rotulo(s("Data"), m_data), r, 4);
    g->addWidget(m_data, r, 5);
    ++r;
    g->addWidget(rotulo(s("Inserido Por (dono)"), m_inseridoPor, s("lblInseridoPorRegistro")), r, 0);
    auto* localizaOr = new QToolButton;
    localizaOr->setObjectName(s("SB_LocalizaAdvOr"));
    localizaOr->setText(s("..."));
    localizaOr->setToolTip(s("Consultar"));
    m_localizaPrazoPara = new QToolButton;
    auto* localizaPara = m_localizaPrazoPara;
    localizaPara->setObjectName(s("SB_LocalizaAdvPara"));
    localizaPara->setText(s("..."));
    localizaPara->setToolTip(s("Consultar"));
    g->addWidget(linha({m_inseridoPor, localizaOr}), r, 1);
    g->addWidget(rotulo(s("Prazo Para"), m_prazoPara), r, 2);
    g->addWidget(linha({m_prazoPara, localizaPara, m_copias}), r, 3, 1, 3);
    // The active-lawyer picker writes the chosen lawyer into the record.
    for (auto [botao, lista] : {std::pair{localizaOr, m_inseridoPor}, std::pair{localizaPara, m_prazoPara}}) {
        QComboBox* destino = lista;
        ui::conecta(botao, &QToolButton::clicked, this, [this, destino] {
            const QString codigo = ui_common::escolheCodigo(s("IniciaAdvAtivo"), chaveTexto(destino));
            if (codigo.isEmpty() || codigo == chaveTexto(destino)) return;
            if (!pedeEdicao()) return;
            selecionaChave(destino, codigo);
        });
    }
    ++r;
    g->addWidget(rotulo(s("Tipo de serviço/Movimentação"), m_codMov), r, 0);
    g->addWidget(m_codMov, r, 1);
    g->addWidget(rotulo(s("Unidade"), m_unidade), r, 2);
    auto* limpaUnidade = new QToolButton;
    limpaUnidade->setObjectName(s("SB_LimpaUnidade"));
    limpaUnidade->setText(s("X"));
    limpaUnidade->setToolTip(s("Limpar"));
    ui::conecta(limpaUnidade, &QToolButton::clicked, this, [this] {
        if (chaveTexto(m_unidade).isEmpty()) return;
        if (!pedeEdicao()) return;
        selecionaChave(m_unidade, QVariant());
    });
    g->addWidget(linha({m_unidade, limpaUnidade}), r, 3);
    g->addWidget(rotulo(s("Prioridade"), m_prioridade), r, 4);
    g->addWidget(m_prioridade, r, 5);
    ++r;
    g->addWidget(rotulo(s("Prazo"), m_prazo), r, 0);
    g->addWidget(linha({m_prazo, botaoCalculadora}), r, 1);
    g->addWidget(rotulo(s("Avisar Antes (dias):"), m_avisoDias), r, 2);
    g->addWidget(m_avisoDias, r, 3);
    g->addWidget(m_confirmar, r, 4, 1, 2);
    ++r;
    g->addWidget(rotulo(s("Prazo Fatal"), m_prazoFatal), r, 0);
    g->addWidget(linha({m_prazoFatal, m_calendarioFatal}), r, 1);
    g->addWidget(rotulo(s("Data Fechamento"), m_fechamento), r, 2);
    g->addWidget(m_fechamento, r, 3);
    g->addWidget(rotulo(s("Prazo remarcado"), m_remarcado), r, 4);
    g->addWidget(m_remarcado, r, 5);
    ++r;
    g->addWidget(m_status, r, 0, 1, 2);
    g->addWidget(m_rotuloValor, r, 2);
    g->addWidget(m_valor, r, 3);
    m_painelTipoOS = new QWidget;
    m_painelTipoOS->setObjectName(s("PanelTipoOS"));
    auto* tipoOS = new QHBoxLayout(m_painelTipoOS);
    tipoOS->setContentsMargins(0, 0, 0, 0);
    tipoOS->addWidget(new QLabel(s("Tipo O.S :")));
    m_tipoOS = new QLabel;
    m_tipoOS->setObjectName(s("lblTipoOS"));
    tipoOS->addWidget(m_tipoOS, 1);
    m_painelTipoOS->setVisible(false);
    g->addWidget(m_painelTipoOS, r, 4, 1, 2);
    ++r;
    // A back-office order's strip: its sub-status, the requesting lawyer,
    // the order of the correspondent list and the correspondent's time.
    m_faixaBackOffice = new QWidget;
    m_faixaBackOffice->setObjectName(s("PanelBackOffice"));
    auto* bo = new QHBoxLayout(m_faixaBackOffice);
    bo->setContentsMargins(0, 0, 0, 0);
    bo->addWidget(new QLabel(s("Sub Status:")));
    m_subStatusOS = new QLabel;
    m_subStatusOS->setObjectName(s("lblSubStatusOS"));
    bo->addWidget(m_subStatusOS);
    m_solicitante = new QLabel(s("Advogado Solicitante(O.S.) : "));
    m_solicitante->setObjectName(s("lblAdvSolicitante"));
    bo->addWidget(m_solicitante);
    bo->addWidget(new QLabel(s("Critério Ordenação")));
    m_ordemCorrespondentes = new QComboBox;
    m_ordemCorrespondentes->setObjectName(s("cbCriterioOrdenacao"));
    m_ordemCorrespondentes->addItems({s("Alfabética"), s("Menor Preço")});
    bo->addWidget(m_ordemCorrespondentes);
    ui::conecta(m_ordemCorrespondentes, &QComboBox::currentIndexChanged, this, [this] { emit ordemCorrespondentesMudou(); });
    const auto caixaPrazo = [bo](const char* nome, const char* titulo, QLabel*& valor) {
        auto* gb = new QGroupBox(s(titulo));
        gb->setObjectName(s(nome));
        auto* l = new QHBoxLayout(gb);
        l->setContentsMargins(4, 0, 4, 0);
        valor = new QLabel;
        l->addWidget(valor);
        bo->addWidget(gb);
        return gb;
    };
    m_caixaAceitar = caixaPrazo("gbPrazoAceitar", " Prazo para correspondente aceitar Ordem de Serviço ", m_horasAceitar);
    m_caixaCumprir = caixaPrazo("gbPrazoCumprir", " Prazo para correspondente cumprir Ordem de Serviço ", m_diasCumprir);
    bo->addStretch();
    m_faixaBackOffice->setVisible(false);
    g->addWidget(m_faixaBackOffice, r, 0, 1, 6);
    ++r;
    // The hearing links (their buttons come with the hearings) and the
    // folder's strategic flag.
    m_audienciaVirtual = caixa(s("DBCheckBoxAudienciaVirtual"), s("Audiência virtual"));
    m_link1 = edit(s("DBEditLinkAudiencia1"));
    m_link2 = edit(s("DBEditLinkAudiencia2"));
    m_estrategico = caixa(s("DBCheckBoxProcessoEstrategico"), s("Processo Estratégico"));
    m_estrategico->setEnabled(false);
    g->addWidget(m_audienciaVirtual, r, 0);
    g->addWidget(linha({new QLabel(s("Link para Audiência I")), m_link1, botoesAudiencia(1)}), r, 1, 1, 2);
    g->addWidget(linha({new QLabel(s("Link para Audiência II")), m_link2, botoesAudiencia(2)}), r, 3, 1, 2);
    g->addWidget(m_estrategico, r, 5);
    for (QLineEdit* e : {m_link1, m_link2})
        connect(e, &QLineEdit::textEdited, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    connect(m_audienciaVirtual, &QCheckBox::clicked, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    ++r;
    g->addWidget(m_obs, r, 0, 1, 6);
    ++r;
    auto* botoes = new QHBoxLayout;
    m_inserir = NovoBotaoAgenda(botoes, "BtInsere", "&Inserir", "Novo registro");
    m_gravar = NovoBotaoAgenda(botoes, "BTgrava", "&Gravar", "Grava Alterações");
    m_ok = NovoBotaoAgenda(botoes, "BtOk", "&OK", "Grava e Sai");
    m_cancelar = NovoBotaoAgenda(botoes, "BTcancel", "&Cancelar", "Cancela Alterações");
    m_apagar = NovoBotaoAgenda(botoes, "Btapaga", "&Apagar", "Apaga Registro");
    botoes->addStretch();
    auto* expandeObs = NovoBotaoAgenda(botoes, "btnExpandirObservacao", "Expandir Observação", "Expandir Observação");
    m_avisoProtocolo = new QLabel(s("Prazo permite protocolo"));
    m_avisoProtocolo->setObjectName(s("lblPrazoProtocolo"));
    m_avisoProtocolo->setStyleSheet(s("color: red; font-weight: bold;"));
    m_avisoProtocolo->setVisible(false);
    botoes->insertWidget(botoes->count() - 1, m_avisoProtocolo);
    g->setContentsMargins(6, 4, 6, 0);
    raizPainel->addLayout(botoes);
    botoes->setContentsMargins(6, 0, 6, 4);
    ui::conecta(expandeObs, &QPushButton::clicked, this, [this] {
        if (!m_obs->toPlainText().trimmed().isEmpty()) ui_common::MostraTexto(m_obs->toPlainText(), s("Observação da Agenda"), window());
    });

    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);

    ui::conecta(m_inserir, &QPushButton::clicked, this, [this] { emit inserir(); });
    ui::conecta(m_gravar, &QPushButton::clicked, this, [this] { emit gravar(); });
    ui::conecta(m_ok, &QPushButton::clicked, this, [this] { emit ok(); });
    ui::conecta(m_cancelar, &QPushButton::clicked, this, [this] { emit cancelar(); });
    ui::conecta(m_apagar, &QPushButton::clicked, this, [this] { emit apagar(); });
    ui::conecta(m_copias, &QToolButton::clicked, this, [this] { emit copias(); });
    ui::conecta(botaoAbrePasta, &QToolButton::clicked, this, [this] { emit abrePasta(); });
    ui::conecta(botaoCalculadora, &QToolButton::clicked, this, [this] { emit calculadora(); });
    ui::conecta(m_localizaPasta, &QToolButton::clicked, this, [this] {
        const QString pasta = ui_common::escolheCodigo(s("IniciaPasta"), QString(), QString());
        if (pasta.isEmpty() || !pedeEdicao()) return;
        m_pasta->setText(pasta);
    });
    // Any change in browse puts the record into edit.
    for (QLineEdit* e : {m_pasta, m_movimentacao, m_data, m_prazo, m_prazoFatal, m_valor})
        connect(e, &QLineEdit::textEdited, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    for (QComboBox* c : {m_inseridoPor, m_prazoPara, m_codMov, m_unidade, m_prioridade})
        connect(c, &QComboBox::activated, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    connect(m_avisoDias, &QSpinBox::valueChanged, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    connect(m_confirmar, &QCheckBox::clicked, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    for (QRadioButton* rb : m_status->findChildren<QRadioButton*>())
        connect(rb, &QRadioButton::clicked, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    connect(m_obs, &QPlainTextEdit::textChanged, this, [this] { ui::executa(this, [this] { sinaliza(); }); });
    // The typed deadline is completed with today and the default hour.
    ui::conecta(m_prazo, &QLineEdit::editingFinished, this, [this] {
        if (m_prazo->text().trimmed().isEmpty() || m_mostrando) return;
        m_prazo->setText(core::CompletaDataHora(m_prazo->text(), core::DataHoraSegundo, m_horaPadrao));
    });
    connect(m_calendarioFatal, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        ui::executa(this, [&] {
            if (m_mostrando) return;
            if (!pedeEdicao()) return;
            m_prazoFatal->setText(QDateTime(d, QTime(0, 0)).toString(s(kFormatoDataHoraRegistro)));
            m_prazoFatal->setFocus();
        });
    });
    // Leaving "Pasta" (and the hidden "Valor") validates the folder.
    for (QLineEdit* e : {m_pasta, m_valor})
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] {
            if (!m_mostrando) emit pastaSaiu();
        });
    // The panel's controls show the fields of the panel's record set, the
    // one the mandatory-field check reads.
    m_rs = new db::RecordSet(this);
    m_rs->setObjectName(s("QrAgendaV"));
    struct Ligacao {
        QWidget* controle;
        QString coluna;
        bool data;
    };
    const Ligacao ligacoes[] = {{m_pasta, ColunaPrazo(&Prazo::pasta), false},
                                {m_data, ColunaPrazo(&Prazo::data), true},
                                {m_prazo, ColunaPrazo(&Prazo::dataPrazo), true},
                                {m_prazoFatal, ColunaPrazo(&Prazo::prazoFatal), true},
                                {m_inseridoPor, ColunaPrazo(&Prazo::advogadoOr), false},
                                {m_prazoPara, ColunaPrazo(&Prazo::advogado), false},
                                {m_codMov, ColunaPrazo(&Prazo::codMov), false},
                                {m_unidade, ColunaPrazo(&Prazo::unidade), false}};
    for (const Ligacao& l : ligacoes) {
        m_rs->addField(l.coluna, l.data ? db::ColumnType::DateTime : db::ColumnType::Text).setDisplayLabel(RotuloCampoPrazo(l.coluna));
        m_colunasRegistro << l.coluna;
    }
    m_rs->open();
    for (const Ligacao& l : ligacoes) new LigacaoPainel(l.controle, m_rs, l.coluna);
}

void PainelRegistroPrazo::sinaliza()
{
    if (!m_mostrando) emit alterado();
}

void PainelRegistroPrazo::validaPasta()
{
    const QString digitada = m_pasta->text().trimmed();
    const bool chaveDono = digitada.startsWith(s("CRM:"), Qt::CaseInsensitive) || digitada.startsWith(s("PROP:"), Qt::CaseInsensitive) ||
                           digitada.startsWith(s("CONT:"), Qt::CaseInsensitive);
    if (!digitada.isEmpty() && !chaveDono) {
        ui_common::PedidoSeletor pedido;
        pedido.operacao = s("askPasta");
        pedido.atual = digitada;
        if (const std::optional<QString> pasta = ui_common::escolheCodigos(pedido)) {
            if (pasta->trimmed().isEmpty()) {
                m_pasta->setFocus();
            } else if (pasta->trimmed() != digitada) {
                m_pasta->setText(pasta->trimmed());
            }
        }
    }
    if (parametroRegistro("VinculoMovimentacaoSetor")) atualizaCodMovPorSetor(QString());
}

void PainelRegistroPrazo::carregaListas(TDM_Agenda* dm)
{
    for (QComboBox* c : {m_inseridoPor, m_prazoPara}) {
        preencheAdvogados(c, dm->TAdvogado);
        db::RecordSet* rs = dm->TAdvogado;
        for (int i = 0; i < c->count() && rs->isActive(); ++i)
            if (rs->locate(s("Codigo"), c->itemData(i))) {
                c->setItemData(i, rs->value(s("Setor")).toString(), PapelSetorAdv);
                c->setItemData(i, rs->value(s("Unidade")).toString(), PapelUnidadeAdv);
            }
    }
    // "Inserido Por": active lawyers (or every one not blocked, by the installation) when the list opens.
    auto* inseridoPor = static_cast<ListaRestrita*>(m_inseridoPor);
    inseridoPor->setFiltro([this, inseridoPor](int i) {
        const QString status = inseridoPor->itemData(i, PapelStatus).toString();
        const bool oferecido =
            TemAjusteAgenda(core::datamGer().instalacao(), DiferencaAgenda::AdvogadoNaoBloqueado) ? status != QLatin1String("Bloqueado")
                                                                                : status == QLatin1String("Ativo");
        return oferecido && core::PermitePerfilRegra(s("advogado"), inseridoPor->itemData(i).toString());
    });
    filtraPrazoPara();
    // Leaf movement codes: the unlinked list until a folder's sector asks for its own.
    m_setorListaCodMov.reset();
    carregaCodMov(QString());
    filtraCodMov();
    // Units: the active ones the user's profile allows, when the list opens.
    preencheItens(m_unidade, ListaUnidades(core::database()));
    ui_common::restringeUnidadesAtivas(static_cast<ListaRestrita*>(m_unidade));
}

// "Prazo Para" offers, when it opens, the lawyers the folder and the
// entry's kind allow.
void PainelRegistroPrazo::filtraPrazoPara()
{
    auto* lista = static_cast<ListaRestrita*>(m_prazoPara);
    lista->setFiltro([this, lista](int i) {
        FiltroPrazoPara f = m_criterioPrazoPara ? m_criterioPrazoPara() : FiltroPrazoPara();
        const QString pasta = m_pasta->text().trimmed();
        if (f.exibirSetorUnidade && (f.listarSetor || f.listarUnidade) && !pasta.isEmpty()) {
            if (const std::optional<LocalPasta> local = LocalDaPasta(core::database(), pasta)) {
                f.pastaEncontrada = true;
                f.setorPasta = local->setor;
                f.unidadePasta = local->unidade;
            }
        }
        AdvogadoLista a;
        a.codigo = lista->itemData(i).toString();
        a.status = lista->itemData(i, PapelStatus).toString();
        a.visivelAgenda = lista->itemData(i, PapelVisivelAgenda).toBool();
        a.setor = lista->itemData(i, PapelSetorAdv).toString();
        a.unidade = lista->itemData(i, PapelUnidadeAdv).toString();
        return AdvogadoOferecidoPrazoPara(a, f);
    });
}

// The movement codes offered when the list drops down: first the list of
// the folder's sector (when linked lists are on), then the filter.
void PainelRegistroPrazo::filtraCodMov()
{
    auto* lista = static_cast<ListaRestrita*>(m_codMov);
    lista->setPreparo([this] { atualizaCodMovPorSetor(m_pasta->text().trimmed()); });
    lista->setFiltro([this, lista](int i) {
        const bool vinculo = parametroRegistro("VinculoMovimentacaoSetor");
        QString setor;
        if (!vinculo) setor = SetorDaPasta(core::database(), m_pasta->text());
        CodMovLista c;
        c.codigo = lista->itemData(i).toString();
        c.status = lista->itemData(i, PapelStatusCodMov).toString();
        c.setor = lista->itemData(i, PapelSetorCodMov).toString();
        c.somentePastas = lista->itemData(i, PapelSomentePastas).toBool();
        c.aptoProtocolo = lista->itemData(i, PapelProtocolo).toBool();
        return CodMovOferecido(c, vinculo, setor);
    });
}

void PainelRegistroPrazo::atualizaCodMovPorSetor(const QString& pasta)
{
    QString setor;
    if (parametroRegistro("VinculoMovimentacaoSetor") && !pasta.trimmed().isEmpty()) setor = SetorDaPasta(core::database(), pasta);
    carregaCodMov(setor);
}

// Loads the movement-code list for a sector (empty: the unlinked list),
// unless the open list is already that one.
void PainelRegistroPrazo::carregaCodMov(const QString& setor)
{
    const ConsultaCodMov consulta = ConsultaListaCodMov(setor, m_perfilCodMov);
    if (m_setorListaCodMov && *m_setorListaCodMov == setor && m_sqlListaCodMov == consulta.sql) return;
    const QString atual = chaveTexto(m_codMov);
    const QSignalBlocker b(m_codMov);
    m_codMov->clear();
    db::Query q = core::database().select(consulta.sql, consulta.params);
    while (q.next()) {
        m_codMov->addItem(q.value(1).toString(), q.value(0).toString());
        const int i = m_codMov->count() - 1;
        m_codMov->setItemData(i, q.value(2).toString(), PapelStatusCodMov);
        m_codMov->setItemData(i, q.value(3).toString(), PapelSetorCodMov);
        m_codMov->setItemData(i, q.value(4).toInt() != 0, PapelSomentePastas);
        m_codMov->setItemData(i, q.value(5).toInt() != 0, PapelProtocolo);
    }
    m_codMov->setCurrentIndex(atual.isEmpty() ? -1 : m_codMov->findData(atual));
    m_setorListaCodMov = setor;
    m_sqlListaCodMov = consulta.sql;
}

void PainelRegistroPrazo::mostra(const RegistroPrazo& r)
{
    const Prazo& p = r.valores;
    m_mostrando = true;
    espelha(r);
    m_movimentacao->setText(p.mov ? QString::number(*p.mov) : QString());
    m_fechamento->setText(p.dataFechamento.isValid() ? textoDataHora(p.dataFechamento) : QString());
    m_valor->setText(p.valor ? p.valor->toBr(2) : QString());
    m_remarcado->setText(p.remarcado != 0 ? s("Sim") : s("Não"));
    {
        const QSignalBlocker b(m_prioridade);
        m_prioridade->setCurrentIndex(p.prioridade.value_or(-1));
    }
    {
        const QSignalBlocker b(m_avisoDias);
        m_avisoDias->setValue(p.avisoDias.value_or(0));
    }
    m_confirmar->setChecked(p.confirmarCumprimento != 0);
    m_audienciaVirtual->setChecked(p.audienciaVirtual);
    m_link1->setText(p.linkAudiencia1);
    m_link2->setText(p.linkAudiencia2);
    marcaRadio(m_status, p.status.value_or(0));
    {
        const QSignalBlocker b(m_obs);
        m_obs->setPlainText(p.obs);
    }
    m_mostrando = false;
}

// The panel's values into the record.
void PainelRegistroPrazo::le(RegistroPrazo& r)
{
    const auto texto = [](const QLineEdit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QString() : t;
    };
    r.define(&Prazo::pasta, m_pasta->text().trimmed());
    r.define(&Prazo::mov, texto(m_movimentacao).isEmpty() ? std::nullopt : std::optional<int>(m_movimentacao->text().toInt()));
    r.define(&Prazo::data, dataHoraDoTexto(m_data->text()));
    r.define(&Prazo::dataPrazo, dataHoraDoTexto(m_prazo->text()));
    r.define(&Prazo::prazoFatal, dataHoraDoTexto(m_prazoFatal->text()));
    r.define(&Prazo::advogadoOr, chaveTexto(m_inseridoPor));
    r.define(&Prazo::advogado, chaveTexto(m_prazoPara));
    // A code the open list does not hold stays as the entry has it.
    if (m_codMov->currentIndex() >= 0 || r.valores.codMov.isEmpty()) r.define(&Prazo::codMov, chaveTexto(m_codMov));
    r.define(&Prazo::unidade, chaveTexto(m_unidade));
    r.define(&Prazo::prioridade, m_prioridade->currentIndex() < 0 ? std::nullopt : std::optional<int>(m_prioridade->currentIndex()));
    r.define(&Prazo::avisoDias, m_avisoDias->value());
    r.define(&Prazo::confirmarCumprimento, m_confirmar->isChecked() ? 1 : 0);
    r.define(&Prazo::audienciaVirtual, m_audienciaVirtual->isChecked());
    r.define(&Prazo::linkAudiencia1, texto(m_link1));
    r.define(&Prazo::linkAudiencia2, texto(m_link2));
    r.define(&Prazo::status, std::max(0, radioMarcado(m_status)));
    r.define(&Prazo::obs, m_obs->toPlainText());
    if (!m_valor->text().trimmed().isEmpty())
        r.define(&Prazo::valor, Currency::parseBr(m_valor->text()).value_or(Currency()));
    espelha(r);
}

// The entry into the panel's record set (one row), whose bound controls
// then show it.
void PainelRegistroPrazo::espelha(const RegistroPrazo& r)
{
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    QVariantList valores;
    for (const QString& coluna : m_colunasRegistro) valores << r.valor(coluna);
    m_rs->emptyDataSet();
    m_rs->appendRecord(valores);
}

void PainelRegistroPrazo::definePerfilCodMov(const db::SqlCondition& perfil)
{
    if (perfil.positionalSql() == m_perfilCodMov.positionalSql() && perfil.values() == m_perfilCodMov.values()) return;
    m_perfilCodMov = perfil;
    m_setorListaCodMov.reset();
    atualizaCodMovPorSetor(m_pasta->text().trimmed());
}

QHash<QString, QString> PainelRegistroPrazo::statusCodMovs() const
{
    QHash<QString, QString> status;
    for (int i = 0; i < m_codMov->count(); ++i) {
        const QString codigo = m_codMov->itemData(i).toString();
        if (!status.contains(codigo)) status.insert(codigo, m_codMov->itemData(i, PapelStatusCodMov).toString());
    }
    return status;
}

QString PainelRegistroPrazo::pasta() const { return m_pasta->text().trimmed(); }
QString PainelRegistroPrazo::prazoDigitado() const { return m_prazo->text().trimmed(); }

void PainelRegistroPrazo::definePrazo(const QDateTime& quando)
{
    m_prazo->setText(quando.toString(s(kFormatoDataHoraRegistro)));
}

QString PainelRegistroPrazo::prazoPara() const { return chaveTexto(m_prazoPara); }
QString PainelRegistroPrazo::nomePrazoPara() const { return m_prazoPara->currentText(); }
QString PainelRegistroPrazo::nomeCodMov() const { return m_codMov->currentIndex() >= 0 ? m_codMov->currentText() : QString(); }
bool PainelRegistroPrazo::ofereceInseridoPor(const QString& advogado) const { return m_inseridoPor->findData(advogado) >= 0; }
QString PainelRegistroPrazo::linkAudiencia(int audiencia) const { return (audiencia == 2 ? m_link2 : m_link1)->text(); }
void PainelRegistroPrazo::limpaLinkAudiencia(int audiencia) { (audiencia == 2 ? m_link2 : m_link1)->clear(); }
bool PainelRegistroPrazo::menorPreco() const { return m_ordemCorrespondentes->currentText() == s("Menor Preço"); }
void PainelRegistroPrazo::focaPasta() { m_pasta->setFocus(); }
void PainelRegistroPrazo::focaPrazo() { m_prazo->setFocus(); }

void PainelRegistroPrazo::reiniciaCalendarioFatal()
{
    const QSignalBlocker b(m_calendarioFatal);
    m_calendarioFatal->setDate(QDate::currentDate());
}

void PainelRegistroPrazo::mostraValor()
{
    m_rotuloValor->setVisible(true);
    m_valor->setVisible(true);
}

void PainelRegistroPrazo::ajustaEstado(const EstadoPainelRegistro& e)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pasta), static_cast<QWidget*>(m_movimentacao), static_cast<QWidget*>(m_localizaPasta)})
        w->setEnabled(!e.navegando && e.pastaEditavel);
    m_ok->setEnabled(true);
    m_gravar->setEnabled(!e.navegando);
    m_cancelar->setEnabled(!e.navegando);
    m_apagar->setEnabled(e.navegando && e.temLinhas);
    m_obs->setReadOnly(!e.inserindo && !e.obsSempreEditavel);
    m_unidade->setEnabled(core::session().unit.isEmpty());
    m_data->setEnabled(!e.dataFixa);
    m_inseridoPor->setEnabled(!(e.inserindo && e.inseridoPorFixo));
}

void PainelRegistroPrazo::mostraBotaoCopias(bool sim) { m_copias->setVisible(sim); }
void PainelRegistroPrazo::habilitaApagar(bool sim) { m_apagar->setEnabled(sim); }

void PainelRegistroPrazo::bloqueiaProtocolo(bool sim)
{
    m_avisoProtocolo->setVisible(sim);
    m_dados->setEnabled(!sim);
    if (sim) {
        m_gravar->setEnabled(false);
        m_apagar->setEnabled(false);
    }
}

void PainelRegistroPrazo::mostraTipoOS(const QString& tipo)
{
    m_tipoOS->setText(tipo);
    m_painelTipoOS->setVisible(!tipo.isEmpty());
}

void PainelRegistroPrazo::mostraEstrategico(bool estrategico, const QColor& cor)
{
    m_estrategico->setChecked(estrategico);
    for (QLabel* rotulo : findChildren<QLabel*>()) {
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, cor.isValid() ? cor : palette().color(QPalette::WindowText));
        rotulo->setPalette(p);
    }
}

void PainelRegistroPrazo::mostraFaixaBackOffice(const std::optional<FaixaBackOffice>& f)
{
    m_faixaBackOffice->setVisible(f.has_value());
    if (!f) return;
    m_subStatusOS->setText(f->subStatus);
    m_solicitante->setText(s("Advogado Solicitante(O.S.) : ") + f->solicitante);
    m_horasAceitar->setText(QString::number(f->horasAceitar) + s(" hora(s)"));
    m_diasCumprir->setText(QString::number(f->diasCumprir) + s(" dia(s) útil(eis)"));
    m_caixaAceitar->setVisible(f->subStatusCodigo == 30);
    m_caixaCumprir->setVisible(f->subStatusCodigo == 50 || f->subStatusCodigo == 80);
}

void PainelRegistroPrazo::aplicaTravas(const TravasBackOffice& t)
{
    m_prazoPara->setEnabled(t.prazoPara);
    m_localizaPrazoPara->setVisible(t.localizaPrazoPara);
    if (t.confirmarVisivel) m_confirmar->setVisible(*t.confirmarVisivel);
    m_confirmar->setEnabled(t.confirmar);
    m_status->setEnabled(t.status);
    m_apagar->setVisible(t.apagarVisivel);
}

QList<QWidget*> PainelRegistroPrazo::controlesBackOffice() const
{
    return {m_prazoPara, m_localizaPrazoPara, m_confirmar, m_status, m_apagar, m_faixaBackOffice};
}

} // namespace lavrix::agenda
