/*
 * Turns a printer's page counter file into expenses, one account at a time, for the lawyer,
 * expense type, cost sector and unit price chosen on the window. The constructor fills the lists
 * and proposes the price from the settings. The rest happens in criarClick, a chain of checks that
 * ends at the first refusal: closed month, fields, file, lines, then clients. The creation loop
 * starts after all of them have passed, so a refused file has created nothing.
 */
#include "expenses/screens/tfrmdebiteimpressora.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/data/listagemdebites.h"
#include "expenses/data/registrodebites.h"
#include "expenses/rules/debiteimpressora.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposfiltro.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The settings row's price per page as the user types it ("0,1").
QString valorUnitarioInicialImpressora(const Currency& v)
{
    // Brazilian format without thousands separators, with as many decimals as the number needs:
    // 0.1 gives "0,1" and 1234.5 gives "1234,5", not "1.234,5".
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    return br.toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
}

// Yields the code kept as item data, not the name shown; the blank item or no selection gives an
// empty string, which the field check receives as it is.
QString codigoEscolhidoImpressora(const QComboBox* c) { return c->currentData().toString(); }

// A refusal can carry two messages: the optional one in "antes" is shown first and as an error,
// then the main one by its own kind.
void mostraRecusaImpressora(const RecusaDebiteImpressora& r)
{
    if (!r.antes.isEmpty()) ui::error(r.antes);
    if (r.tipo == ui::PromptKind::Error) ui::error(r.mensagem);
    else ui::warning(r.mensagem);
}

} // namespace

TfrmDebiteImpressora::TfrmDebiteImpressora(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("frmDebiteImpressora"));
    setWindowTitle(s("Debites baseados em impressora"));
    // Closing destroys the window and its fields, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    cbAdvogado = ui_common::listaFiltro(this, "cbAdvogado", 260);
    cbTipoDebite = ui_common::listaFiltro(this, "cbTipoDebite", 260);
    cbSetor = ui_common::listaFiltro(this, "cbSetor", 260);
    edtValorUnitario = ui_common::campoFiltro(this, "edtValorUnitario");
    edtArquivo = ui_common::campoFiltro(this, "edtArquivo");
    edtArquivo->setMinimumWidth(320);
    btnProcurar = ui_common::botaoAcaoFiltro(this, s("Procurar arquivo"), "btnProcurar");
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edtArquivo, 1);
    arquivo->addWidget(btnProcurar);

    auto* layout = new QGroupBox(s("Layout a ser utilizado"), this);
    layout->setObjectName(s("rgLayout"));
    rbKyocera = new QRadioButton(s("Kyocera"), layout);
    rbKyocera->setObjectName(s("rbKyocera"));
    // The single layout starts chosen; criarClick calls the Kyocera reader without looking at this
    // button.
    rbKyocera->setChecked(true);
    auto* l = new QVBoxLayout(layout);
    l->addWidget(rbKyocera);

    btnCriar = ui_common::botaoAcaoFiltro(this, s("Criar debites"), "btnCriar");
    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(s("pbProgresso"));
    pbProgresso->setTextVisible(false);
    pbProgresso->setValue(0);
    lblProgresso = new QLabel(this);
    lblProgresso->setObjectName(s("lblProgresso"));
    lblProgresso->setMinimumWidth(90);

    auto* f = new QFormLayout;
    f->addRow(s("Advogado a creditar:"), cbAdvogado);
    f->addRow(s("Tipo de debite:"), cbTipoDebite);
    f->addRow(s("Setor de Custo:"), cbSetor);
    f->addRow(s("Valor unitário (R$):"), edtValorUnitario);
    f->addRow(s("Arquivo:"), arquivo);
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(pbProgresso, 1);
    progresso->addWidget(lblProgresso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnCriar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(layout);
    v->addLayout(botoes);
    v->addLayout(progresso);
    v->addStretch(1);

    // Needs the three lists created above, since it fills them in place.
    carregaListas();
    // Just a proposal: criarClick reads back the text of the field, so the user may change the
    // price for this run.
    edtValorUnitario->setText(valorUnitarioInicialImpressora(core::datamGer().sistemaMoeda(s("ValorUnitDebite"))));

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { procurarClick(); });
    ui::conecta(btnCriar, &QPushButton::clicked, this, [this] { criarClick(); });
}

void TfrmDebiteImpressora::carregaListas()
{
    db::Database& base = core::database();
    {
        // Holds back the list's signals while it is emptied and refilled; the block ends the
        // silence as soon as the list is complete.
        const QSignalBlocker b(cbAdvogado);
        cbAdvogado->clear();
        // The blank first item has an empty code, so the list opens with no lawyer chosen instead
        // of the first name.
        cbAdvogado->addItem(QString(), QString());
        for (const ItemListaDebites& a : AdvogadosAtivosDebites(base)) cbAdvogado->addItem(a.nome, a.codigo);
    }
    ui_common::encheListaCodigos(cbTipoDebite, TiposDebite(base), true);
    ui_common::encheListaCodigos(cbSetor, SetoresDebite(base, false, true), true);
}

void TfrmDebiteImpressora::procurarClick()
{
    const QString todos = s("Todos os arquivos (*.*)");
    const QString escolhido = ui::prompts().openFileChoosing(s("Arquivo de Importação"), QDir::homePath(),
                                                              s("Arquivo texto (*.txt);;") + todos, todos);
    // Cancelling the dialog returns an empty path, and the file already typed stays.
    if (!escolhido.isEmpty()) edtArquivo->setText(escolhido);
}

void TfrmDebiteImpressora::criarClick()
{
    db::Database& base = core::database();
    // Whoever has this access skips the month check; the same answer goes on to each creation
    // through x.ignoraFechamento, so both places follow one decision.
    const bool ignoraFechamento = core::VerificaAcesso(s(core::access::DebiteImpressoraFechamento), false);
    if (!ignoraFechamento && !core::VerificaMesFechado(QDateTime::currentDateTime())) return;
    const CamposDebiteImpressora campos{codigoEscolhidoImpressora(cbAdvogado), codigoEscolhidoImpressora(cbTipoDebite),
                                        codigoEscolhidoImpressora(cbSetor), edtValorUnitario->text(), edtArquivo->text()};
    // Runs before the file is opened and before the price is converted further down, which counts
    // on the text having been accepted here.
    if (const auto recusa = VerificaCamposDebiteImpressora(campos)) {
        mostraRecusaImpressora(*recusa);
        return;
    }
    // Blanks around a pasted path are dropped here, as the field is passed to the check untrimmed.
    QFile arquivo(campos.arquivo.trimmed());
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ui::warning(s("Arquivo não encontrado."));
        return;
    }
    const LeituraImpressora leitura = LeArquivoKyocera(LinhasArquivoImpressora(arquivo.readAll()));
    arquivo.close();
    // A bad line refuses the whole file rather than being skipped, so a corrected file can be run
    // again without repeating accounts.
    if (leitura.linhaInvalida) {
        ui::warning(MensagemLinhaInvalidaImpressora(*leitura.linhaInvalida));
        return;
    }
    if (leitura.linhaForaDoLimite) {
        ui::warning(MensagemLinhaForaDoLimiteImpressora(*leitura.linhaForaDoLimite));
        return;
    }
    // Looks up the clients of all accounts in one go, before the first expense; the loop uses the
    // accounts returned here, not those read from the file.
    const ClientesImpressora clientes = VerificaClientesImpressora(base, leitura.contas);
    if (clientes.recusa) {
        mostraRecusaImpressora(*clientes.recusa);
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    ExecucaoDebiteImpressora x;
    x.advogado = campos.advogado;
    x.tipoDeb = campos.tipoDeb;
    x.setor = campos.setor;
    // Dereferenced without a test: an accepted price is the precondition set by the field check
    // above.
    x.valorUnitario = *ValorUnitarioImpressora(campos.valorUnitario);
    x.usuario = core::session().userCode;
    // Taken once, so all the expenses of the run carry the same moment even when the loop lasts a
    // while.
    x.agora = QDateTime::currentDateTime();
    x.ignoraFechamento = ignoraFechamento;
    x.forcaContrato = dm.sistemaLogico(s("Forca_cumprimento_Contr"));
    x.instalacao = dm.instalacao();
    const int total = int(clientes.contas.size());
    pbProgresso->setRange(0, total);
    pbProgresso->setValue(0);
    for (int i = 0; i < total; ++i) {
        const ResultadoDebiteImpressora r = CriaDebiteImpressora(base, clientes.contas[size_t(i)], x);
        // Number 0 means no expense was created. Its message is shown if there is one, and the run
        // ends there: with 10 accounts and a failure at the 4th, the bar stays at 3, accounts 5 to
        // 10 are not tried and the final message is not shown.
        if (r.numero == 0) {
            if (!r.mensagem.isEmpty()) ui::error(r.mensagem);
            return;
        }
        pbProgresso->setValue(i + 1);
        lblProgresso->setText(QString::number(i + 1) + s(" de ") + QString::number(total));
        // Lets the bar and label repaint during the loop. User input is held back, otherwise a
        // second click on "Criar debites" could start another run inside this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ui::information(MensagemFinalDebiteImpressora());
}

} // namespace lavrix::expenses
