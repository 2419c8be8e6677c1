#include "timesheets/screens/paineldadosficha.h"

#include "timesheets/screens/controlesficha.h"
#include "timesheets/rules/camposdados.h"
#include "timesheets/rules/camposficha.h"
#include "timesheets/screens/modelofichas.h"

#include "core/session.h"
#include "core/datamodule/atualizacaoarquivos.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/listarestrita.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QToolButton>

namespace lavrix::timesheets {

namespace {

QString codigo(const QComboBox* c) { return c->currentData().toString(); }

QLineEdit* hora(const char* nome)
{
    auto* e = nomeado(new QLineEdit, nome);
    e->setInputMask(QStringLiteral("99:99;_"));
    e->setMaximumWidth(70);
    return e;
}

// "hh:mm" always five characters.
QString cincoCaracteres(const QString& t)
{
    const int m = MinutosDe(t);
    return TextoHoras(m);
}

// A start or end time: typed as "hh:mm", any text allowed (the rule decides).
QLineEdit* horaDoDia(QWidget* pai, const char* nome)
{
    auto* e = nomeado(new QLineEdit(pai), nome);
    e->setInputMask(QStringLiteral("00:00;_"));
    e->setMaximumWidth(70);
    return e;
}

QString textoHoraDoDia(const QDateTime& dt) { return dt.isValid() ? dt.time().toString(QStringLiteral("HH:mm")) : QString(); }

QDateTime horaDoDiaDigitada(const QLineEdit* e, const QDateTime& antes)
{
    const HoraDigitada h = LeHoraDigitada(e->text());
    if (h.acao == HoraDigitada::Mantem) return antes;
    if (h.acao == HoraDigitada::Limpa) return {};
    return QDateTime(QDate(1899, 12, 30), h.hora);
}

// A field with its tool button beside it.
QWidget* comBotao(QWidget* pai, QWidget* campo, QToolButton*& botao, const char* nome, const QString& texto)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    botao = nomeado(new QToolButton(w), nome);
    botao->setText(texto);
    l->addWidget(campo, 1);
    l->addWidget(botao);
    return w;
}

void preencheItensFicha(ui_common::ListaRestrita* c, QList<ItemListaFicha>& destino, const QList<ItemListaFicha>& itens)
{
    destino = itens;
    ListaCodigos l;
    for (const ItemListaFicha& i : itens) l.append({i.codigo, i.nome});
    preencheCodigos(c, l);
}

void filtraItensFicha(ui_common::ListaRestrita* c, const QList<ItemListaFicha>* itens, PainelDadosFicha::FiltroItem f)
{
    // Row 0 is the empty choice; rows past the list are codes no longer listed.
    c->setFiltro([itens, f = std::move(f)](int linha) {
        if (!f || linha <= 0 || linha > itens->size()) return true;
        return f(itens->at(linha - 1));
    });
}

} // namespace

PainelDadosFicha::PainelDadosFicha(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PainelDados"));
    auto* g = new QGridLayout(this);
    GradeCampos grade(this, g);
    const auto campo = [&](const QString& rotulo, QWidget* w, int col, QLabel** lbl = nullptr) {
        QLabel* l = grade.campo(rotulo, w, col);
        if (lbl) *lbl = l;
    };
    lblNumero = nomeado(new QLabel(this), "lblNumero");
    campo(QStringLiteral("Número"), lblNumero, 0);
    lblStatus = nomeado(new QLabel(this), "lblStatus");
    campo(QStringLiteral("Status"), lblStatus, 1);
    grade.proxima();
    edtData = nomeado(new QLineEdit(this), "edtData");
    edtData->setInputMask(QStringLiteral("99/99/9999;_"));
    QWidget* linhaData = comBotao(this, edtData, btnData, "btnData", QStringLiteral("..."));
    calData = nomeado(new QCalendarWidget(this), "calData");
    calData->setWindowFlags(Qt::Popup);
    campo(QStringLiteral("Data"), linhaData, 0, &lblData);
    cmbTipoF = nomeado(new QComboBox(this), "cmbTipoF");
    cmbTipoF->addItems({QStringLiteral("Ficha Tempo"), QStringLiteral("Tarefa")});
    campo(QStringLiteral("Tipo"), cmbTipoF, 1);
    grade.proxima();
    cmbAdvogado = nomeado(new ui_common::ListaRestrita(this), "cmbAdvogado");
    campo(QStringLiteral("Advogado"), cmbAdvogado, 0);
    DBEdit1 = nomeado(new QLineEdit(this), "DBEdit1");
    ui_common::aceitaCPFCNPJPontuado(DBEdit1);
    QWidget* cliente = comBotao(this, DBEdit1, btnCliente, "btnCliente", QStringLiteral("..."));
    // The code is short; the client's name beside it takes the rest.
    DBEdit1->setMaximumWidth(160);
    lblNomeCliente = nomeado(new QLabel(cliente), "lblNomeCliente");
    cliente->layout()->addWidget(lblNomeCliente);
    static_cast<QHBoxLayout*>(cliente->layout())->setStretchFactor(lblNomeCliente, 1);
    campo(QStringLiteral("Cliente"), cliente, 1);
    grade.proxima();
    edtShortCode = nomeado(new QLineEdit(this), "edtShortCode");
    campo(QStringLiteral("Código reduzido cliente"), edtShortCode, 1, &lblShortCode);
    edtShortCode->setVisible(false);
    lblShortCode->setVisible(false);
    grade.proxima();
    edtConta = nomeado(new QLineEdit(this), "edtConta");
    campo(QStringLiteral("Conta / ident. cliente"), comBotao(this, edtConta, btnConta, "btnConta", QStringLiteral("...")), 0);
    edtPasta = nomeado(new QLineEdit(this), "edtPasta");
    QWidget* pasta = comBotao(this, edtPasta, btnPasta, "btnPasta", QStringLiteral("..."));
    btnAbrePasta = nomeado(new QToolButton(pasta), "btnAbrePasta");
    btnAbrePasta->setText(QStringLiteral("Abrir a pasta"));
    pasta->layout()->addWidget(btnAbrePasta);
    campo(QStringLiteral("Pasta"), pasta, 1);
    grade.proxima();
    lblDescPasta = nomeado(new QLabel(this), "DescPasta");
    grade.largo(lblDescPasta, 3, 1);
    grade.proxima();
    // Across the whole tab, so the captions' column keeps its width.
    lblIdioma = nomeado(new QLabel(this), "lblIdioma");
    lblIdioma->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblIdioma->setVisible(false);
    grade.largo(lblIdioma, 0, 4);
    grade.proxima();
    cmbTipoServico = nomeado(new ui_common::ListaRestrita(this), "cmbTipoServico");
    campo(QStringLiteral("Tipo de serviço"), comBotao(this, cmbTipoServico, btnTipoServico, "btnTipoServico", QStringLiteral("...")), 0);
    edtSolicitante = nomeado(new QLineEdit(this), "edtSolicitante");
    campo(QStringLiteral("Solicitante"), comBotao(this, edtSolicitante, btnLimpaSolicitante, "btnLimpaSolicitante", QStringLiteral("X")), 1);
    grade.proxima();
    // Each time with its calculator beside it.
    const auto comCalculadora = [this](QLineEdit* e, QToolButton*& b, const char* nome) {
        auto* w = new QWidget(this);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        b = nomeado(new QToolButton(w), nome);
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Cálculo de Horas"));
        l->addWidget(e);
        l->addWidget(b);
        l->addStretch();
        return w;
    };
    edtHoras = hora("edtHoras");
    campo(QStringLiteral("Horas"), comCalculadora(edtHoras, btnCalcHoras, "btnCalcHoras"), 0, &lblHoras);
    edtHorasCobraveis = hora("edtHorasCobraveis");
    campo(QStringLiteral("Horas Cobráveis"), comCalculadora(edtHorasCobraveis, btnCalcHorasCobraveis, "btnCalcHorasCobraveis"), 1,
          &lblHorasCobraveis);
    grade.proxima();
    edtHoraInicio = horaDoDia(this, "edtHoraInicio");
    campo(QStringLiteral("Hora início"), edtHoraInicio, 0);
    edtHoraFim = horaDoDia(this, "edtHoraFim");
    campo(QStringLiteral("Hora fim"), edtHoraFim, 1);
    grade.proxima();
    edtQuant = nomeado(new QLineEdit(this), "edtQuant");
    campo(QStringLiteral("Quantidade"), edtQuant, 0);
    edtValor = nomeado(new QLineEdit(this), "edtValor");
    campo(QStringLiteral("Valor da Hora"), edtValor, 1, &lblValor);
    grade.proxima();
    edtValorT = nomeado(new QLineEdit(this), "edtValorT");
    edtValorT->setReadOnly(true);
    campo(QStringLiteral("Valor Total"), edtValorT, 1, &lblValorT);
    chkNaoCobrar = nomeado(new QCheckBox(QStringLiteral("Não Cobrar"), this), "chkNaoCobrar");
    grade.largo(chkNaoCobrar, 0, 1);
    chkRevisado = nomeado(new QCheckBox(QStringLiteral("Revisado"), this), "chkRevisado");
    grade.largo(chkRevisado, 1, 1);
    grade.proxima();
    cmbSetor = nomeado(new ui_common::ListaRestrita(this), "cmbSetor");
    campo(QStringLiteral("Setor de custo"), cmbSetor, 0);
    cmbUnidade = nomeado(new QComboBox(this), "cmbUnidade");
    campo(QStringLiteral("Unidade"), comBotao(this, cmbUnidade, btnLimpaUnidade, "btnLimpaUnidade", QStringLiteral("X")), 1);
    grade.proxima();
    edtInstancia = nomeado(new QLineEdit(this), "edtInstancia");
    linhaInstancia = comBotao(this, edtInstancia, btnLimpaInstancia, "btnLimpaInstancia", QStringLiteral("X"));
    campo(QStringLiteral("Instância"), linhaInstancia, 0, &lblInstancia);
    mostraInstancia(false);
    grade.proxima();
    memoObs = nomeado(new QPlainTextEdit(this), "memoObs");
    auto* descricao = new QWidget(this);
    auto* ld = new QVBoxLayout(descricao);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(new QLabel(QStringLiteral("Descrição"), descricao));
    btnExpandirObs = nomeado(new QToolButton(descricao), "btnExpandirObs");
    btnExpandirObs->setText(QStringLiteral("Expandir Observação"));
    ld->addWidget(btnExpandirObs);
    ld->addStretch();
    grade.largo(descricao, 0, 1);
    grade.largo(memoObs, 1, 3);
    grade.proxima();
    memoHist = nomeado(new QPlainTextEdit(this), "memoHist");
    memoHist->setReadOnly(true);
    memoHist->setMaximumHeight(70);
    grade.largo(new QLabel(QStringLiteral("Histórico"), this), 0, 1);
    grade.largo(memoHist, 1, 3);
    grade.proxima();

    for (QLineEdit* e : {edtData, DBEdit1, edtConta, edtPasta, edtHoras, edtHorasCobraveis, edtQuant, edtValor, edtSolicitante,
                         edtHoraInicio, edtHoraFim})
        connect(e, &QLineEdit::textEdited, this, &PainelDadosFicha::avisaAlteracao);
    for (QComboBox* c : std::initializer_list<QComboBox*>{cmbTipoF, cmbAdvogado, cmbTipoServico, cmbSetor, cmbUnidade})
        connect(c, &QComboBox::activated, this, &PainelDadosFicha::avisaAlteracao);
    connect(chkNaoCobrar, &QCheckBox::clicked, this, &PainelDadosFicha::avisaAlteracao);
    connect(chkRevisado, &QCheckBox::clicked, this, &PainelDadosFicha::avisaAlteracao);
    connect(memoObs, &QPlainTextEdit::textChanged, this, [this] {
        if (memoObs->hasFocus()) avisaAlteracao();
    });
    ui::conecta(DBEdit1, &QLineEdit::editingFinished, this, [this] { emit clienteSaiu(); });
    ui::conecta(edtHoras, &QLineEdit::editingFinished, this, [this] {
        if (!edtHoras->isReadOnly()) emit horasSairam();
    });
    ui::conecta(btnCalcHoras, &QToolButton::clicked, this, [this] { emit calculadora(0); });
    ui::conecta(btnCalcHorasCobraveis, &QToolButton::clicked, this, [this] { emit calculadora(1); });
    auto* completa = new QCompleter(QStringList(), edtSolicitante);
    completa->setCaseSensitivity(Qt::CaseInsensitive);
    edtSolicitante->setCompleter(completa);
    // Leaving a field or choosing in a list runs the screen's rules for it.
    const auto saida = [this](QLineEdit* e, void (PainelDadosFicha::*sinal)()) {
        ui::conecta(e, &QLineEdit::editingFinished, this, [this, e, sinal] {
            if (!e->isReadOnly()) emit(this->*sinal)();
        });
    };
    saida(edtPasta, &PainelDadosFicha::pastaSaiu);
    saida(edtConta, &PainelDadosFicha::contaSaiu);
    saida(edtShortCode, &PainelDadosFicha::shortCodeSaiu);
    ui::conecta(cmbTipoF, &QComboBox::activated, this, [this](int i) { emit tipoMudou(i); });
    // Enter moves to the next field, except in the description.
    for (QWidget* c : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) c->installEventFilter(this);
    ui::conecta(cmbAdvogado, &QComboBox::activated, this, [this] { emit advogadoSaiu(); });
    ui::conecta(cmbSetor, &QComboBox::activated, this, [this] { emit setorSaiu(); });
    for (QLineEdit* e : {edtHoraInicio, edtHoraFim}) {
        ui::conecta(e, &QLineEdit::editingFinished, this, [e] { e->setText(textoHoraDoDia(horaDoDiaDigitada(e, {}))); });
    }
    const auto botao = [this](QToolButton* b, void (PainelDadosFicha::*sinal)()) {
        ui::conecta(b, &QToolButton::clicked, this, [this, sinal] { emit(this->*sinal)(); });
    };
    botao(btnPasta, &PainelDadosFicha::escolhePasta);
    botao(btnCliente, &PainelDadosFicha::escolheCliente);
    botao(btnConta, &PainelDadosFicha::escolheConta);
    botao(btnTipoServico, &PainelDadosFicha::escolheTipoServico);
    botao(btnAbrePasta, &PainelDadosFicha::abrePasta);
    botao(btnExpandirObs, &PainelDadosFicha::expandeObservacao);
    // The clear buttons empty their field; an empty one stays as it is.
    const auto limpa = [this](QToolButton* b, auto vazio, auto esvazia) {
        ui::conecta(b, &QToolButton::clicked, this, [this, vazio, esvazia] {
            if (vazio()) return;
            avisaAlteracao();
            esvazia();
        });
    };
    limpa(btnLimpaUnidade, [this] { return codigo(cmbUnidade).isEmpty(); }, [this] { cmbUnidade->setCurrentIndex(0); });
    limpa(btnLimpaSolicitante, [this] { return edtSolicitante->text().isEmpty(); }, [this] { edtSolicitante->clear(); });
    limpa(btnLimpaInstancia, [this] { return edtInstancia->text().isEmpty(); }, [this] { edtInstancia->clear(); });
    // The date picker writes the date chosen and gives the focus back to the date.
    ui::conecta(btnData, &QToolButton::clicked, this, [this] {
        calData->setSelectedDate(data().isValid() ? data() : QDate::currentDate());
        calData->move(btnData->mapToGlobal(QPoint(0, btnData->height())));
        calData->show();
    });
    ui::conecta(calData, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        calData->hide();
        avisaAlteracao();
        edtData->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        edtData->setFocus();
    });
}

bool PainelDadosFicha::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && o->isWidgetType()) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void PainelDadosFicha::mostraInstancia(bool on)
{
    linhaInstancia->setVisible(on);
    lblInstancia->setVisible(on);
}

void PainelDadosFicha::defineNomeCliente(const QString& nome) { lblNomeCliente->setText(nome); }
QString PainelDadosFicha::shortCode() const { return edtShortCode->text().trimmed(); }
void PainelDadosFicha::defineShortCode(const QString& codigo) { edtShortCode->setText(codigo); }

void PainelDadosFicha::focaCampo(const char* nome)
{
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) w->setFocus();
}

void PainelDadosFicha::defineFiltros(FiltroItem advogado, FiltroItem setor, FiltroItem tipo)
{
    filtraItensFicha(cmbAdvogado, &m_advogados, std::move(advogado));
    filtraItensFicha(cmbSetor, &m_setores, std::move(setor));
    filtraItensFicha(cmbTipoServico, &m_tipos, std::move(tipo));
}

void PainelDadosFicha::definePreparo(std::function<void()> preparo)
{
    for (ui_common::ListaRestrita* l : {cmbAdvogado, cmbSetor, cmbTipoServico}) l->setPreparo(preparo);
}

void PainelDadosFicha::defineAvisoIdioma(const QString& aviso)
{
    lblIdioma->setText(aviso);
    lblIdioma->setVisible(!aviso.isEmpty());
}

QString PainelDadosFicha::avisoIdioma() const { return lblIdioma->text(); }
void PainelDadosFicha::habilitaAbrePasta(bool on) { btnAbrePasta->setEnabled(on); }

PainelDadosFicha::~PainelDadosFicha()
{
    core::registraAtualizacaoCadastro(QStringLiteral("Rirod_Codigo"), donoCadastros(), {});
}

QString PainelDadosFicha::donoCadastros() const
{
    return QStringLiteral("PainelDadosFicha:%1").arg(quintptr(this));
}

void PainelDadosFicha::prepara(db::Database& db, bool setoresPorDescricao)
{
    preencheItensFicha(cmbAdvogado, m_advogados, ItensAdvogados(db));
    preencheItensFicha(cmbTipoServico, m_tipos, ItensTiposServico(db));
    // A service type registered or changed while the screen is open is listed at once.
    core::registraAtualizacaoCadastro(QStringLiteral("Rirod_Codigo"), donoCadastros(), [this] {
        const QString atual = codigo(cmbTipoServico);
        db::Database base = core::database();
        preencheItensFicha(cmbTipoServico, m_tipos, ItensTiposServico(base));
        escolheCodigo(cmbTipoServico, atual);
    });
    preencheItensFicha(cmbSetor, m_setores, ItensSetores(db, setoresPorDescricao));
    // The active units the profile allows; a stored entry's other unit still shows.
    preencheCodigos(cmbUnidade, ListaUnidadesAtivasPerfil(db));
}

void PainelDadosFicha::avisaAlteracao()
{
    if (!m_mostrando) emit alterado();
}

void PainelDadosFicha::mostra(const FichaTempo& f, const QString& descricaoPasta)
{
    m_mostrando = true;
    lblNumero->setText(f.numero > 0 ? QString::number(f.numero) : QString());
    lblStatus->setText(LegendaStatusFicha(f.status, m_nomeBloqueado));
    edtData->setText(f.data.isValid() ? f.data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    cmbTipoF->setCurrentIndex(f.tipoF == 1 ? 1 : 0);
    escolheCodigo(cmbAdvogado, f.advogado);
    DBEdit1->setText(f.cliente);
    edtConta->setText(f.prConta);
    edtPasta->setText(f.pasta);
    lblDescPasta->setText(descricaoPasta);
    escolheCodigo(cmbTipoServico, f.tipo);
    edtSolicitante->setText(f.solicitante);
    edtHoras->setText(f.tempoSimplificado);
    edtHorasCobraveis->setText(f.tempo);
    edtHoraInicio->setText(textoHoraDoDia(f.horaInicio));
    edtHoraFim->setText(textoHoraDoDia(f.horaFim));
    lblValor->setText(f.tipoF == 1 ? QStringLiteral("Valor da Tarefa") : QStringLiteral("Valor da Hora"));
    edtQuant->setText(f.quant.toBr(1));
    edtValor->setText(f.valor.toBr(2));
    edtValorT->setText(f.valorT.toBr(2));
    chkNaoCobrar->setChecked(f.status == Bloqueado);
    chkRevisado->setChecked(f.revisado);
    escolheCodigo(cmbSetor, f.setor);
    escolheCodigo(cmbUnidade, f.unidade);
    edtInstancia->setText(f.instancia);
    memoObs->setPlainText(f.obs);
    memoHist->setPlainText(f.hist);
    m_mostrando = false;
}

FichaTempo PainelDadosFicha::le(const FichaTempo& base) const
{
    FichaTempo f = base;
    f.data = data();
    f.tipoF = cmbTipoF->currentIndex();
    f.advogado = codigo(cmbAdvogado);
    f.cliente = DBEdit1->text().trimmed();
    f.prConta = edtConta->text().trimmed();
    f.pasta = edtPasta->text().trimmed();
    f.tipo = codigo(cmbTipoServico);
    f.solicitante = edtSolicitante->text().trimmed();
    f.tempoSimplificado = cincoCaracteres(edtHoras->text());
    f.tempo = cincoCaracteres(edtHorasCobraveis->text());
    f.horaInicio = horaDoDiaDigitada(edtHoraInicio, base.horaInicio);
    f.horaFim = horaDoDiaDigitada(edtHoraFim, base.horaFim);
    f.quant = Currency::parseBr(edtQuant->text()).value_or(Currency());
    f.valor = Currency::parseBr(edtValor->text()).value_or(Currency());
    if (chkNaoCobrar->isChecked()) f.status = Bloqueado;
    else if (f.status == Bloqueado) f.status = OkParaCobranca;
    f.revisado = chkRevisado->isChecked();
    f.setor = codigo(cmbSetor);
    f.unidade = codigo(cmbUnidade);
    f.instancia = edtInstancia->text().trimmed();
    f.obs = memoObs->toPlainText();
    return f;
}

QDate PainelDadosFicha::data() const { return QDate::fromString(edtData->text(), QStringLiteral("dd/MM/yyyy")); }
QString PainelDadosFicha::textoData() const { return edtData->text(); }

void PainelDadosFicha::setEditavel(bool on)
{
    for (QWidget* w : QList<QWidget*>{edtData, cmbTipoF, cmbAdvogado, DBEdit1, edtConta, cmbTipoServico, edtSolicitante,
                                                      edtHoras, edtHorasCobraveis, edtHoraInicio, edtHoraFim, edtQuant, edtValor,
                                                      cmbSetor, cmbUnidade, memoObs, btnCliente, btnConta, btnTipoServico,
                                                      btnData, btnLimpaUnidade, btnLimpaSolicitante, btnLimpaInstancia, edtInstancia}) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!on);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(!on);
        else w->setEnabled(on);
    }
}

void PainelDadosFicha::travaPasta(bool on)
{
    edtPasta->setEnabled(!on);
    btnPasta->setEnabled(!on);
}

void PainelDadosFicha::mostraValores(bool on)
{
    for (QWidget* w : QList<QWidget*>{edtValor, edtValorT, lblValor, lblValorT}) w->setVisible(on);
}

void PainelDadosFicha::mostraHoraCobravel(bool on)
{
    for (QWidget* w : QList<QWidget*>{edtHorasCobraveis, lblHorasCobraveis, btnCalcHorasCobraveis}) w->setVisible(on);
}

void PainelDadosFicha::mostraCalculadoraHoras(bool on) { btnCalcHoras->setVisible(on); }

void PainelDadosFicha::defineTempos(const QString& horas, const QString& cobraveis)
{
    m_mostrando = true;
    edtHoras->setText(horas);
    edtHorasCobraveis->setText(cobraveis);
    m_mostrando = false;
}

void PainelDadosFicha::habilitaData(bool on) { edtData->setEnabled(on); }
bool PainelDadosFicha::dataHabilitada() const { return edtData->isEnabled(); }

void PainelDadosFicha::defineSolicitantes(const QStringList& nomes)
{
    if (auto* m = qobject_cast<QStringListModel*>(edtSolicitante->completer()->model())) m->setStringList(nomes);
}

QStringList PainelDadosFicha::solicitantes() const
{
    auto* m = qobject_cast<QStringListModel*>(edtSolicitante->completer()->model());
    return m ? m->stringList() : QStringList();
}

void PainelDadosFicha::rotulosApontadoAprovado(bool on)
{
    lblHoras->setText(on ? QStringLiteral("T. Apontado") : QStringLiteral("Horas"));
    lblHorasCobraveis->setText(on ? QStringLiteral("T. Aprovado") : QStringLiteral("Horas Cobráveis"));
}

void PainelDadosFicha::habilitaNaoCobrar(bool on) { chkNaoCobrar->setEnabled(on); }
void PainelDadosFicha::habilitaRevisado(bool on) { chkRevisado->setEnabled(on); }
void PainelDadosFicha::habilitaSetor(bool on) { cmbSetor->setEnabled(on); }
void PainelDadosFicha::habilitaUnidade(bool on) { cmbUnidade->setEnabled(on); }

void PainelDadosFicha::simplificada(bool on)
{
    // Only hides: the other rules of these fields (the values access) stay.
    if (!on) return;
    for (QWidget* w : QList<QWidget*>{lblNumero, cmbTipoF, cmbAdvogado, edtSolicitante, edtValor, edtValorT, cmbSetor, cmbUnidade})
        w->setVisible(false);
    edtShortCode->setVisible(true);
    lblShortCode->setVisible(true);
}

void PainelDadosFicha::defineDescricaoPasta(const QString& texto) { lblDescPasta->setText(texto); }
void PainelDadosFicha::focaData() { edtData->setFocus(); }
void PainelDadosFicha::focaCliente() { DBEdit1->setFocus(); }
void PainelDadosFicha::focaTempo() { (cmbTipoF->currentIndex() == 1 ? edtQuant : edtHoras)->setFocus(); }
bool PainelDadosFicha::clienteHabilitado() const { return DBEdit1->isEnabled() && !DBEdit1->isReadOnly(); }
QString PainelDadosFicha::rotuloData() const { return lblData->text(); }

} // namespace lavrix::timesheets
