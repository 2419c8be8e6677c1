#include "payables/screens/tform_cheque.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "platform/print/textprinter.h"
#include "platform/report/bandedreport.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace lavrix::payables {

namespace {

const QString kSecaoCheque = QStringLiteral("Cheque");

// The raw target of the cheque printer: the machine's own choice first,
// then the installation's.
print::TextPrinterTarget alvoCheque()
{
    print::TextPrinterTarget alvo;
    auto valor = [](const char* chave) {
        const QString local = core::LeConfigLocal(kSecaoCheque, QLatin1String(chave));
        if (!local.isEmpty()) return local;
        return core::InstallationSettings::value(QStringLiteral("Cheque/") + QLatin1String(chave)).toString();
    };
    alvo.queue = valor("Fila");
    alvo.file = valor("Arquivo");
    if (const QString pagina = valor("CodePage"); !pagina.isEmpty()) alvo.codePage = pagina;
    return alvo;
}

bool fonteDraftSempre(GrupoCheque g) { return g == GrupoCheque::D || g == GrupoCheque::N || g == GrupoCheque::U; }

} // namespace

TForm_cheque::TForm_cheque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_cheque"));
    setWindowTitle(QStringLiteral("Impressão de Cheque"));
    m_ajuste = AjusteChequeDoPerfil(core::datamGer().instalacao());
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    auto campo = [this, g](const QString& nome, const QString& rotulo, int linha) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        if (!rotulo.isEmpty()) {
            auto* l = new QLabel(rotulo, this);
            l->setBuddy(e);
            g->addWidget(l, linha, 0);
        }
        g->addWidget(e, linha, 1);
        return e;
    };
    Nominala = campo(QStringLiteral("Nominala"), QStringLiteral("Nominal a:"), 0);
    valor = campo(QStringLiteral("valor"), QStringLiteral("Valor"), 1);
    valor->setReadOnly(true);
    Data = campo(QStringLiteral("Data"), QStringLiteral("Data"), 2);
    Data->setInputMask(QStringLiteral("99/99/9999;_"));
    Auto = new QLineEdit(this);
    Auto->setObjectName(QStringLiteral("Auto"));
    Auto->hide();
    Pracai = campo(QStringLiteral("Pracai"), QStringLiteral("Cidade"), 3);
    auto* rotuloBanco = new QLabel(QStringLiteral("Banco"), this);
    ChequeBox = new QComboBox(this);
    ChequeBox->setObjectName(QStringLiteral("ChequeBox"));
    ChequeBox->addItems(NomesBancosCheque());
    ChequeBox->setCurrentIndex(static_cast<int>(BancoCheque::Rural));
    rotuloBanco->setBuddy(ChequeBox);
    g->addWidget(rotuloBanco, 4, 0);
    g->addWidget(ChequeBox, 4, 1);
    chbDireto = new QCheckBox(QStringLiteral("Enviar diretamente para a impressora"), this);
    chbDireto->setObjectName(QStringLiteral("chbDireto"));
    chbDireto->setChecked(!m_ajuste.envioDiretoDesmarcado);
    g->addWidget(chbDireto, 5, 1);
    Chq_Fonte_Draft = new QCheckBox(QStringLiteral("Fonte Draft 12cpi"), this);
    Chq_Fonte_Draft->setObjectName(QStringLiteral("Chq_Fonte_Draft"));
    const QString draft = core::LeConfigLocal(kSecaoCheque, QStringLiteral("Draft12cpi"));
    Chq_Fonte_Draft->setChecked(draft == QLatin1String("-1") || draft.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    Chq_Fonte_Draft->setVisible(!fonteDraftSempre(m_ajuste.grupo));
    g->addWidget(Chq_Fonte_Draft, 6, 1);
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    auto botao = [this, botoes](const QString& nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnConfigura = botao(QStringLiteral("btnConfigura"), QStringLiteral("&Configura"));
    botoes->addStretch(1);
    btnCancela = botao(QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));
    btnImprime = botao(QStringLiteral("btnImprime"), QStringLiteral("&Imprime"));
    Data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Pracai->setText(shell::perfilAtual().Cidade);
    ui::conecta(btnConfigura, &QPushButton::clicked, this, [this] { Configura(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnImprime, &QPushButton::clicked, this, [this] { Imprime(); });
    ui_common::AplicaRegrasTela(this);
}

void TForm_cheque::preenche(const QString& nominal, Currency v, const QDate& data, const QString& autorizacao)
{
    Nominala->setText(nominal);
    m_valor = v;
    valor->setText(v.toBr(2));
    if (data.isValid()) Data->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
    Auto->setText(autorizacao);
}

std::optional<DadosCheque> TForm_cheque::cheque() const
{
    const QDate data = QDate::fromString(Data->text(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        ui::error(QStringLiteral("Data inválida !"));
        return std::nullopt;
    }
    DadosCheque c;
    c.nominal = Nominala->text();
    c.valor = m_valor;
    c.data = data;
    c.autorizacao = Auto->text();
    c.cidade = Pracai->text();
    c.banco = static_cast<BancoCheque>(qMax(ChequeBox->currentIndex(), 0));
    c.grupo = m_ajuste.grupo;
    return c;
}

void TForm_cheque::Imprime()
{
    core::GravaConfigLocal(kSecaoCheque, QStringLiteral("Draft12cpi"),
                           Chq_Fonte_Draft->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    // The date is checked before anything reaches the printer.
    const std::optional<DadosCheque> c = cheque();
    if (!c) return;
    const QStringList linhas = LinhasCheque(*c);
    if (chbDireto->isChecked()) imprimeDireto(linhas);
    else imprimeRelatorio(linhas);
}

bool TForm_cheque::imprimeDireto(const QStringList& linhas)
{
    print::TextPrinter impressora(alvoCheque());
    while (!impressora.isReady()) {
        if (!ui::confirm(QStringLiteral("Impressora não esta Pronta, Tentar novamente?"))) return false;
        impressora = print::TextPrinter(alvoCheque());
    }
    for (const QString& l : linhas) impressora.addLine(l);
    QString erro;
    if (!impressora.print(&erro)) {
        ui::error(erro);
        return false;
    }
    return true;
}

void TForm_cheque::imprimeRelatorio(const QStringList& linhas)
{
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("linha")});
    for (const QString& l : linhas) dados->addRow({l});
    report::BandedReport rel;
    rel.setTitle(QStringLiteral("Impressão de Cheque"));
    rel.setData(dados);
    rel.setMargins(QMarginsF(5, 5, 5, 5));
    // The widest line (the city and date of the Q forms) reaches about 140
    // columns: a landscape page in a 9-point fixed pitch holds it.
    rel.setOrientation(QPageLayout::Landscape);
    const bool draft = fonteDraftSempre(m_ajuste.grupo) || Chq_Fonte_Draft->isChecked();
    QFont fonte(draft ? QStringLiteral("Draft 12cpi") : QStringLiteral("Courier New"), 9);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    rel.detail().height = 4.2;
    rel.detail().field(QRectF(0, 0, rel.contentWidth(), 4.2), QStringLiteral("linha")).font = fonte;
    ui_common::ExibeRelatorio(rel, QStringLiteral("Impressão de Cheque"));
}

void TForm_cheque::Configura()
{
    const print::TextPrinterTarget atual = alvoCheque();
    const std::optional<QString> fila =
        ui::prompts().input(QStringLiteral("Impressora de cheques"), QStringLiteral("Fila de impressão:"), atual.queue);
    if (!fila) return;
    core::GravaConfigLocal(kSecaoCheque, QStringLiteral("Fila"), fila->trimmed());
}

} // namespace lavrix::payables
