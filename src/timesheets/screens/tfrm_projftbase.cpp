#include "timesheets/screens/tfrm_projftbase.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/data/valoresficha.h"
#include "timesheets/projects/confirmacaoprojeto.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/screens/ambienteficha.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::timesheets {

using ::lavrix::text::s;

namespace projftbase {

QPushButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    return b;
}

// Start and end are typed into a masked date-and-time field.
QLineEdit* momentoEdit(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setInputMask(s("90/90/0000 00:00;_"));
    return e;
}

QString textoMomento(const QDateTime& t) { return t.isValid() ? t.toString(s("dd/MM/yyyy HH:mm")) : QString(); }

// The moment typed, cut to the minute; invalid when the text is incomplete
// or no date.
QDateTime leMomento(const QLineEdit* e)
{
    static const QRegularExpression formato(s("^\\s*(\\d{1,2})/\\s*(\\d{1,2})/(\\d{4}) +(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = formato.match(e->text());
    if (!m.hasMatch()) return {};
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime h(m.captured(4).toInt(), m.captured(5).toInt());
    return d.isValid() && h.isValid() ? QDateTime(d, h) : QDateTime();
}

QString agoraTexto() { return QDateTime::currentDateTime().toString(s("dd/MM/yyyy HH:mm:ss")); }

} // namespace projftbase

TFrm_projftBase::TFrm_projftBase(QWidget* parent)
    : QWidget(parent)
{
    using namespace projftbase;
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    auto* raiz = new QVBoxLayout(this);

    auto* cabeca = new QGridLayout;
    Label1 = new QLabel(s("Projeto FT - "), this);
    Label1->setObjectName(s("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(s("Label2"));
    Label2->hide();
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(s("lblCliente"));
    lblSetor = new QLabel(this);
    lblSetor->setObjectName(s("lblSetor"));
    lblPasta = new QLabel(this);
    lblPasta->setObjectName(s("lblPasta"));
    lblUnidade = new QLabel(this);
    lblUnidade->setObjectName(s("lblUnidade"));
    cabeca->addWidget(lblCliente, 0, 0);
    cabeca->addWidget(Label1, 0, 1);
    cabeca->addWidget(lblSetor, 1, 0);
    cabeca->addWidget(lblPasta, 1, 1);
    cabeca->addWidget(lblUnidade, 1, 2);
    raiz->addLayout(cabeca);

    auto* botoes = new QHBoxLayout;
    Btconfirmar = botao(this, "Btconfirmar", "Confirmar");
    BtAtualizar = botao(this, "BtAtualizar", "Atualizar");
    btnApagar = botao(this, "btnApagar", "&Apagar");
    btnEditar = botao(this, "btnEditar", "&Editar");
    btnGravar = botao(this, "btnGravar", "&Gravar");
    btnCancelar = botao(this, "btnCancelar", "&Cancelar");
    btnCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    painelTempo = new QWidget(this);
    painelTempo->setObjectName(s("painelTempo"));
    auto* tempo = new QHBoxLayout(painelTempo);
    tempo->setContentsMargins(0, 0, 0, 0);
    Btiniciar = botao(painelTempo, "Btiniciar", "&Iniciar");
    btParar = botao(painelTempo, "btParar", "&Parar");
    tempo->addWidget(Btiniciar);
    tempo->addWidget(btParar);
    Btencerrar = botao(this, "Btencerrar", "&Encerrar");
    for (QWidget* w : {static_cast<QWidget*>(Btconfirmar), static_cast<QWidget*>(BtAtualizar), static_cast<QWidget*>(btnApagar),
                       static_cast<QWidget*>(btnEditar), static_cast<QWidget*>(btnGravar), static_cast<QWidget*>(btnCancelar),
                       painelTempo, static_cast<QWidget*>(Btencerrar)})
        botoes->addWidget(w);
    raiz->addLayout(botoes);

    painelEdicao = new QWidget(this);
    painelEdicao->setObjectName(s("painelEdicao"));
    auto* edicao = new QGridLayout(painelEdicao);
    cbServico = new QComboBox(painelEdicao);
    cbServico->setObjectName(s("DBLookupComboBox1"));
    cbServico->setStyleSheet(s("QComboBox { background: #c8f0c8; }"));
    cbSolicitante = new ui_common::ListaRestrita(painelEdicao);
    cbSolicitante->setObjectName(s("DBLookupComboBox2"));
    edDescricao = new QLineEdit(painelEdicao);
    edDescricao->setObjectName(s("edDescricao"));
    edInicio = momentoEdit(painelEdicao, "edInicio");
    edFim = momentoEdit(painelEdicao, "edFim");
    lblHoras = new QLabel(painelEdicao);
    lblHoras->setObjectName(s("lblHoras"));
    const std::pair<const char*, QWidget*> campos[] = {{"Serviço", cbServico}, {"Solicitante", cbSolicitante},
                                                        {"Descrição", edDescricao}, {"Início", edInicio},
                                                        {"Fim", edFim}, {"Horas", lblHoras}};
    int linha = 0;
    for (const auto& [rotulo, w] : campos) {
        edicao->addWidget(new QLabel(s(rotulo), painelEdicao), linha, 0);
        edicao->addWidget(w, linha++, 1);
    }
    raiz->addWidget(painelEdicao);

    grade = new QTableWidget(0, 4, this);
    grade->setObjectName(s("DBGrid1"));
    grade->setHorizontalHeaderLabels({s("Início"), s("Horas"), s("Serviço"), s("Status")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grade->verticalHeader()->hide();
    grade->setWordWrap(false);
    raiz->addWidget(grade, 1);
    raiz->addWidget(new QLabel(s("Os lançamentos de FT só serão considerados após realizada a confirmação"), this));

    db::Database& base = core::database();
    for (const auto& [codigo, nome] : ListaTiposServico(base)) cbServico->addItem(nome, codigo);
    cbServico->setCurrentIndex(-1);

    ui::conecta(BtAtualizar, &QPushButton::clicked, this, [this] { BtAtualizarClick(); });
    ui::conecta(Btiniciar, &QPushButton::clicked, this, [this] { BtiniciarClick(); });
    ui::conecta(btParar, &QPushButton::clicked, this, [this] { btPararClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(Btconfirmar, &QPushButton::clicked, this, [this] { BtconfirmarClick(); });
    ui::conecta(Btencerrar, &QPushButton::clicked, this, [this] { BtencerrarClick(); });
    ui::conecta(grade, &QTableWidget::currentCellChanged, this, [this] {
        if (m_estado == Estado::Navegando) mostraEntrada();
        atualizaBotoes();
    });
    atualizaBotoes();
}

QString TFrm_projftBase::projeto() const { return Label2->text(); }

void TFrm_projftBase::BtAtualizarClick()
{
    Label1->setText(s("Projeto FT - ") + projeto());
    abre();
}

void TFrm_projftBase::abre()
{
    db::Database& base = core::database();
    const QString usuario = core::session().userCode;
    m_cabecalho = LeCabecalhoProjeto(base, usuario, projeto());
    m_entradas = LeEntradasProjeto(base, usuario, projeto());
    const ProjetoFT cab = m_cabecalho.value_or(ProjetoFT{});
    lblCliente->setText(NomeCodigoFicha(base, s("Cliente"), cab.cliente));
    lblSetor->setText(NomeCodigoFicha(base, s("Setor"), cab.setor));
    lblPasta->setText(cab.pasta);
    lblUnidade->setText(cab.unidade);
    // Every requester of the client is listed, so an entry keeps the name it
    // holds; the open list offers the active ones only.
    cbSolicitante->clear();
    const QStringList ativos = ContatosCliente(base, cab.cliente, true);
    for (const QString& nome : ContatosCliente(base, cab.cliente, false)) cbSolicitante->addItem(nome, ativos.contains(nome));
    cbSolicitante->setFiltro([this](int linha) { return cbSolicitante->itemData(linha).toBool(); });
    QSignalBlocker bloqueio(grade);
    grade->setRowCount(int(m_entradas.size()));
    for (int i = 0; i < m_entradas.size(); ++i) {
        const EntradaProjetoFT& e = m_entradas[i];
        const std::optional<int> minutos = MinutosEntradaProjeto(e.inicio, e.fim);
        const bool ativa = !(e.inicio.isValid() && e.fim.isValid());
        const QString celulas[] = {projftbase::textoMomento(e.inicio), minutos ? TextoHoras(*minutos) : QString(),
                                   NomeCodigoFicha(base, s("Tipo"), e.tipo), ativa ? s("<-- ATIVO") : QString()};
        for (int c = 0; c < 4; ++c) grade->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    if (!m_entradas.isEmpty()) grade->setCurrentCell(0, 0);
    m_estado = Estado::Navegando;
    mostraEntrada();
    atualizaBotoes();
}

std::optional<EntradaProjetoFT> TFrm_projftBase::entradaAtual() const
{
    const int linha = grade->currentRow();
    if (linha < 0 || linha >= m_entradas.size()) return std::nullopt;
    return m_entradas[linha];
}

void TFrm_projftBase::mostraEntrada()
{
    const EntradaProjetoFT e = m_estado == Estado::Navegando ? entradaAtual().value_or(EntradaProjetoFT{}) : m_edicao;
    cbServico->setCurrentIndex(cbServico->findData(e.tipo));
    if (cbSolicitante->findText(e.solicitante) < 0 && !e.solicitante.isEmpty()) cbSolicitante->addItem(e.solicitante);
    cbSolicitante->setCurrentIndex(cbSolicitante->findText(e.solicitante));
    edDescricao->setText(e.obs);
    edInicio->setText(projftbase::textoMomento(e.inicio));
    edFim->setText(projftbase::textoMomento(e.fim));
    const std::optional<int> minutos = MinutosEntradaProjeto(e.inicio, e.fim);
    lblHoras->setText(minutos ? TextoHoras(*minutos) : QString());
}

void TFrm_projftBase::leEdicao()
{
    m_edicao.tipo = cbServico->currentData().toString();
    m_edicao.solicitante = cbSolicitante->currentText();
    m_edicao.obs = edDescricao->text();
    if (m_estado == Estado::Editando) {
        m_edicao.inicio = projftbase::leMomento(edInicio);
        m_edicao.fim = projftbase::leMomento(edFim);
    }
}

void TFrm_projftBase::atualizaBotoes()
{
    const bool navegando = m_estado == Estado::Navegando;
    const std::optional<EntradaProjetoFT> atual = entradaAtual();
    const bool temEntradas = !m_entradas.isEmpty();
    const bool rodando = navegando && atual && atual->inicio.isValid() && !atual->fim.isValid();
    btnGravar->setEnabled(!navegando);
    btnCancelar->setEnabled(!navegando);
    painelEdicao->setEnabled(!navegando);
    btnApagar->setEnabled(navegando && temEntradas);
    btnEditar->setEnabled(navegando && temEntradas && !rodando);
    painelTempo->setVisible(navegando);
    btParar->setEnabled(rodando);
    Btiniciar->setEnabled(navegando && !rodando);
    edInicio->setEnabled(m_estado == Estado::Editando);
    edFim->setEnabled(m_estado == Estado::Editando);
    Btconfirmar->setEnabled(navegando);
    BtAtualizar->setEnabled(navegando);
    Btencerrar->setEnabled(navegando && m_cabecalho && !m_cabecalho->projeto.isEmpty());
}

void TFrm_projftBase::auditoria(const QString& operacao, const EntradaProjetoFT* e)
{
    if (!e) {
        const ProjetoFT cab = m_cabecalho.value_or(ProjetoFT{});
        core::GravaSegNaConexao(core::database(), core::session().userCode, s("TFichaProj"), operacao, cab.projeto,
                                cab.usuario, QString());
        return;
    }
    core::GravaSegNaConexao(core::database(), core::session().userCode, s("TFichaProj"), operacao, e->projeto,
                            e->usuario + s(" -Ini ") + e->inicio.toString(s("dd/MM/yyyy hh:mm:ss")),
                            NomeCodigoFicha(core::database(), s("Tipo"), e->tipo), Currency(e->id));
}

void TFrm_projftBase::BtiniciarClick()
{
    // A window opened before its header was written finds it now.
    if (!m_cabecalho) abre();
    m_edicao = EntradaProjetoFT{};
    static_cast<ProjetoFT&>(m_edicao) = m_cabecalho.value_or(ProjetoFT{});
    m_edicao.id = 0;
    m_edicao.usuario = core::session().userCode;
    m_edicao.projeto = projeto();
    auditoria(s("Inserir"), nullptr);
    m_edicao.inicio = CortaMinuto(QDateTime::currentDateTime());
    m_edicao.hist = s("FT projeto iniciado em ") + projftbase::agoraTexto() + s(" por ") + core::session().userCode;
    m_estado = Estado::Inserindo;
    mostraEntrada();
    atualizaBotoes();
    cbServico->setFocus();
}

void TFrm_projftBase::btPararClick()
{
    const std::optional<EntradaProjetoFT> atual = entradaAtual();
    if (!atual) return;
    m_edicao = *atual;
    m_estado = Estado::Editando;
    m_edicao.fim = CortaMinuto(QDateTime::currentDateTime());
    m_edicao.hist += s("\r") + s("FT projeto Finalizado em ") + projftbase::agoraTexto() + s(" por ") + core::session().userCode;
    mostraEntrada();
    atualizaBotoes();
    if (!m_edicao.obs.trimmed().isEmpty()) {
        grava();
        return;
    }
    edDescricao->setFocus();
}

void TFrm_projftBase::btnEditarClick()
{
    const std::optional<EntradaProjetoFT> atual = entradaAtual();
    if (!atual) return;
    m_edicao = *atual;
    m_estado = Estado::Editando;
    mostraEntrada();
    atualizaBotoes();
}

void TFrm_projftBase::btnGravarClick() { grava(); }

bool TFrm_projftBase::grava()
{
    leEdicao();
    db::Database& base = core::database();
    if (const auto recusa = VerificaEntradaProjeto(m_edicao, LeExigenciasCliente(base, m_edicao.cliente).solicitante)) {
        ui::error(*recusa);
        return false;
    }
    auditoria(m_estado == Estado::Editando ? s("Gravar") : s("Inserir"), &m_edicao);
    if (m_estado == Estado::Inserindo)
        InsereEntradaProjeto(base, m_edicao);
    else
        AlteraEntradaProjeto(base, m_edicao);
    abre();
    return true;
}

void TFrm_projftBase::btnCancelarClick()
{
    m_estado = Estado::Navegando;
    mostraEntrada();
    atualizaBotoes();
}

void TFrm_projftBase::btnApagarClick()
{
    const std::optional<EntradaProjetoFT> atual = entradaAtual();
    if (!atual || !ui::confirm(s("deseja apagar a FT?"))) return;
    auditoria(s("Apagar"), &*atual);
    ApagaEntradaProjeto(core::database(), atual->id);
    abre();
}

void TFrm_projftBase::BtconfirmarClick()
{
    if (m_entradas.isEmpty() || !ui::confirm(PerguntaConfirmacaoProjeto())) return;
    db::Database& base = core::database();
    const AmbienteGravacaoFicha amb = AmbienteAtualFicha();
    const bool acessoTimer = acessoFicha(core::access::FichaTempoTimerUlmoSP);
    PedidoConfirmacaoProjeto pedido{core::session().userCode, projeto(), core::session().lawyerCode,
                                    LeConfiguracaoValorFicha(base).tempoMinFt,
                                    [amb, acessoTimer](const QDate& d) { return PeriodoLiberadoProjeto(amb, acessoTimer, d); }};
    const ResultadoConfirmacaoProjeto r = ConfirmaProjetoFT(base, pedido);
    abre();
    switch (r.fim) {
    case FimConfirmacaoProjeto::TempoMinimo: ui::error(r.mensagem); return;
    case FimConfirmacaoProjeto::Incompleta: ui::information(r.mensagem); return;
    case FimConfirmacaoProjeto::Completa:
        if (!ui::confirm(r.mensagem)) return;
        ApagaProjetoFT(base, core::session().userCode, projeto());
        auditoria(s("Confirmar_Apg"), nullptr);
        close();
        return;
    default: return;
    }
}

void TFrm_projftBase::BtencerrarClick()
{
    if (!ui::confirm(PerguntaEncerramentoProjeto())) return;
    ApagaProjetoFT(core::database(), core::session().userCode, projeto());
    auditoria(s("ApagaP"), nullptr);
    close();
}

} // namespace lavrix::timesheets
