/*
 * Shows the slip and the invoices tied to a payable or receivable entry in two read-only grids,
 * with buttons to print, mail, export and download them. The owner calls lista with the two keys,
 * which opens both queries, and fecha to close them; ajusta decides which controls are visible.
 * Each click handler first makes sure its query has a current row, then reads the columns it needs
 * and hands the work to the core and mail routines. Two callbacks supplied by the owner,
 * unidadeCpr and abreBoleto, link the panel to its surroundings and are tested before use because
 * they may be unset.
 */
#include "payables/screens/painelboletonfsecpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/services/documentosnfse.h"
#include "core/services/impressaonfse.h"
#include "core/session.h"
#include "mail/mailhelpers.h"
#include "payables/data/boletonfsecpr.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelafilha.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

// The calculated columns are declared before bindGrid, which refers to them by name along with the
// query's own columns. The handlers at the end work on the current row of each record set.
PainelBoletoNFSeCPR::PainelBoletoNFSeCPR(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsBoletoNFSe"));
    qBoletos.setReadOnly(true);
    qNotas.setReadOnly(true);
    // Adds a readable text beside the numeric code. The code stays available in situacao, and the
    // handlers test that one, where 0 means the slip is still open.
    qBoletos.addCalculatedField(s("situacao_ext"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return NomeSituacaoBoletoCPR(r.value(s("situacao")).toInt());
    });
    // Joins two columns into one text: account "12345 " gives the bank's name followed by " -
    // Conta : 12345". The parts are trimmed first, so padding in the columns does not show.
    qBoletos.addCalculatedField(s("nomebanco"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return core::RetornaNomeBanco(r.value(s("b_numerobanco")).toString().trimmed()) + s(" - Conta : ") +
               r.value(s("b_conta")).toString().trimmed();
    });
    qNotas.addCalculatedField(s("situacao_desc"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return NomeStatusNotaCPR(r.value(s("Status")).toInt());
    });

    auto* v = new QVBoxLayout(this);
    pnlBoleto = new QGroupBox(s("Boleto Associado nesta CPR "), this);
    pnlBoleto->setObjectName(s("pnlBoleto"));
    auto* vb = new QVBoxLayout(pnlBoleto);
    DBGridBoletos = new ui_common::Grid(pnlBoleto);
    DBGridBoletos->setObjectName(s("DBGridBoletos"));
    ui_common::bindGrid(DBGridBoletos, &qBoletos,
                        {{s("codigo_boleto"), s("ID"), 60},
                         {s("nosso_numero"), s("Nosso Número"), 110},
                         {s("valor_boleto"), s("Vl.Bruto"), 80},
                         {s("valor_juros"), s("Vl.Juros"), 70},
                         {s("valor_desconto"), s("Vl.Desconto"), 70},
                         {s("valor_liquido"), s("Vl.Líquido"), 80},
                         {s("data_emissao"), s("Emissão"), 80},
                         {s("data_vencimento"), s("Vencimento"), 80},
                         {s("data_quitacao"), s("Quitação"), 80},
                         {s("situacao_ext"), s("Situação"), 120},
                         {s("nomebanco"), s("Banco"), 220}});
    vb->addWidget(DBGridBoletos, 1);
    auto* bb = new QHBoxLayout;
    SB_ImprimirBoleto = botaoPainel(pnlBoleto, "SB_ImprimirBoleto", s("Imprimir Boleto"));
    SB_EnviarEmail_Boleto = botaoPainel(pnlBoleto, "SB_EnviarEmail_Boleto", s("Enviar por E-mail"));
    bb->addWidget(SB_ImprimirBoleto);
    bb->addWidget(SB_EnviarEmail_Boleto);
    bb->addStretch(1);
    vb->addLayout(bb);
    v->addWidget(pnlBoleto, 1);

    pnlNF = new QGroupBox(s("NF \\ NFSe Associado nesta CPR"), this);
    pnlNF->setObjectName(s("pnlNF"));
    auto* vn = new QVBoxLayout(pnlNF);
    DBGridNF = new ui_common::Grid(pnlNF);
    DBGridNF->setObjectName(s("DBGridNF"));
    ui_common::bindGrid(DBGridNF, &qNotas,
                        {{s("Numero"), s("Número"), 70},
                         {s("Numero_NFSE"), s("Nº NFSe"), 80},
                         {s("rps_NumRPS"), s("Nº RPS"), 70},
                         {s("protocolo_numero"), s("Protocolo"), 120},
                         {s("Vencimento"), s("Vencimento"), 80},
                         {s("Valor"), s("Valor"), 80},
                         {s("situacao_desc"), s("Situação"), 220}});
    vn->addWidget(DBGridNF, 1);
    auto* bn = new QHBoxLayout;
    SpeedButton26 = botaoPainel(pnlNF, "SpeedButton26", s("Imprimir NFSe"));
    SB_Export_XML = botaoPainel(pnlNF, "SB_Export_XML", s("Exportar XML"));
    SB_EnviarEmail_NF = botaoPainel(pnlNF, "SB_EnviarEmail_NF", s("Enviar por E-mail"));
    SB_Download_XML = botaoPainel(pnlNF, "SB_Download_XML", s("Download XML"));
    for (QPushButton* b : {SpeedButton26, SB_Export_XML, SB_EnviarEmail_NF, SB_Download_XML}) bn->addWidget(b);
    bn->addStretch(1);
    vn->addLayout(bn);
    v->addWidget(pnlNF, 1);

    // The lambdas take no arguments, so the signal's own are dropped. For the double click this
    // means the handler uses the record set's current row and not the clicked index.
    ui::conecta(SB_ImprimirBoleto, &QPushButton::clicked, this, [this] { SB_ImprimirBoletoClick(); });
    ui::conecta(SB_EnviarEmail_Boleto, &QPushButton::clicked, this, [this] { SB_EnviarEmail_BoletoClick(); });
    ui::conecta(SpeedButton26, &QPushButton::clicked, this, [this] { SpeedButton26Click(); });
    ui::conecta(SB_Export_XML, &QPushButton::clicked, this, [this] { SB_Export_XMLClick(); });
    ui::conecta(SB_EnviarEmail_NF, &QPushButton::clicked, this, [this] { SB_EnviarEmail_NFClick(); });
    ui::conecta(SB_Download_XML, &QPushButton::clicked, this, [this] { SB_Download_XMLClick(); });
    ui::conecta(DBGridBoletos->view(), &QTreeView::doubleClicked, this, [this] { DBGridBoletosDblClick(); });
}

PainelBoletoNFSeCPR::~PainelBoletoNFSeCPR() = default;

QPushButton* PainelBoletoNFSeCPR::botaoPainel(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    // In a dialog Qt makes push buttons auto-default, and Enter pressed in a field could then
    // print or mail something.
    b->setAutoDefault(false);
    return b;
}

// Gives an empty string when the query is closed, has no rows or holds a null, so callers can test
// isEmpty alone but cannot tell these cases apart.
QString PainelBoletoNFSeCPR::textoBoleto(const char* campo) const
{
    return qBoletos.isActive() && !qBoletos.isEmpty() ? qBoletos.value(s(campo)).toString().trimmed() : QString();
}

// Same rule as textoBoleto, for the invoice query.
QString PainelBoletoNFSeCPR::textoNota(const char* campo) const
{
    return qNotas.isActive() && !qNotas.isEmpty() ? qNotas.value(s(campo)).toString().trimmed() : QString();
}

// Either key may be blank. With slip "57" and a blank invoice, the first query runs for 57 and the
// second for "-1", which leaves the invoice grid open but empty, and the invoice buttons then stop
// at their isEmpty test.
void PainelBoletoNFSeCPR::lista(const QString& codigoBoleto, const QString& numeroNota)
{
    if (codigoBoleto.trimmed().isEmpty() && numeroNota.trimmed().isEmpty()) {
        // With no key at all, the queries are closed so that rows of the previous entry do not
        // stay on screen.
        fecha();
        return;
    }
    // An empty key reads nothing ("-1" is no slip and no invoice).
    const QString boleto = codigoBoleto.trimmed().isEmpty() ? s("-1") : codigoBoleto;
    const QString nota = numeroNota.trimmed().isEmpty() ? s("-1") : numeroNota;
    AbreConsultaBaixas(qBoletos, ConsultaBoletoCPR(boleto));
    AbreConsultaBaixas(qNotas, ConsultaNotaCPR(nota));
}

// Each query is tested by itself, so this can be called again, or before lista has ever run.
void PainelBoletoNFSeCPR::fecha()
{
    if (qBoletos.isActive()) qBoletos.close();
    if (qNotas.isActive()) qNotas.close();
}

// The nfse flag also governs the slip's mail button, which is therefore seen only when both flags
// are true, since it sits inside pnlBoleto. The invoice group and its print and download buttons
// are not touched.
void PainelBoletoNFSeCPR::ajusta(bool boletos, bool nfse)
{
    pnlBoleto->setVisible(boletos);
    for (QPushButton* b : {SB_EnviarEmail_Boleto, SB_EnviarEmail_NF, SB_Export_XML}) b->setVisible(nfse);
}

void PainelBoletoNFSeCPR::SB_ImprimirBoletoClick()
{
    if (!qBoletos.isActive() || qBoletos.isEmpty()) return;
    // A null situacao converts to 0 and so counts as open.
    if (qBoletos.value(s("situacao")).toInt() != 0) {
        ui::warning(s("Situação atual do boleto não permiti a impressão !"));
        return;
    }
    core::GeraBoletoPDF(textoBoleto("codigo_conta_bancaria"), {qBoletos.value(s("codigo_boleto")).toInt()}, false);
}

void PainelBoletoNFSeCPR::SB_EnviarEmail_BoletoClick()
{
    if (!qBoletos.isActive() || qBoletos.isEmpty()) return;
    const QString unidadeCprAtual = unidadeCpr ? unidadeCpr() : QString();
    // The session's unit comes first and the entry's own unit is the fallback. The chosen one is
    // used to build the message, while the sending call further down receives the entry's unit.
    const QString unidade = core::session().unit.trimmed().isEmpty() ? unidadeCprAtual : core::session().unit;
    const int boleto = qBoletos.value(s("codigo_boleto")).toInt();
    const QString conta = textoBoleto("codigo_conta_bancaria");
    const QString email = textoBoleto("email_sacado");
    // A yes hands everything to Outlook and ends here; a no goes on to build the message and send
    // it through the program's own mail.
    if (ui::confirm(s("Deseja enviar o Boleto pelo Outlook ?"), s("Enviar Boleto"))) {
        core::EnviaBoletoOutlook(boleto, conta, email);
        return;
    }
    QString assunto, corpo;
    QStringList anexos;
    // A slip no longer open goes without its own part.
    const bool comBoleto = qBoletos.value(s("situacao")).toInt() == 0;
    // Fills the subject, body and attachments through its arguments. A false result ends the
    // handler before anything is sent.
    if (!core::MontaEmailBoleto(boleto, unidade, assunto, corpo, anexos, comBoleto, true, false)) return;
    // The default texts step in only for a part that came back blank, so a filled subject is kept
    // even when the body is replaced.
    if (assunto.trimmed().isEmpty()) assunto = s("ENVIO DE DOCUMENTO");
    if (corpo.trimmed().isEmpty()) corpo = s("Segue o documento em anexo.");
    mail::EnviaEmailGeral(email, assunto, corpo, unidadeCprAtual, anexos, s("BoletoCPR"), QString::number(boleto), false,
                          true);
}

void PainelBoletoNFSeCPR::SpeedButton26Click()
{
    if (!qNotas.isActive() || qNotas.isEmpty()) return;
    // An invoice has two numbers: Numero_NFSE, whose absence means it was not yet sent to the
    // city, and Numero, which is the key passed to the services.
    if (textoNota("Numero_NFSE").isEmpty()) {
        ui::warning(s("NFSe não enviada para a Prefeitura !"));
        return;
    }
    core::requireService<core::ImpressaoNFSe>().ImprimeNFSe({textoNota("Numero")}, false, QString());
}

void PainelBoletoNFSeCPR::SB_Export_XMLClick()
{
    if (!qNotas.isActive() || qNotas.isEmpty()) return;
    const QString nfse = textoNota("Numero_NFSE");
    if (nfse.isEmpty()) {
        ui::warning(s("Não foi possível encontrar a NF!"));
        return;
    }
    QString pasta;
    // Only with ClienteCloud on is the user asked for a place; otherwise pasta is passed on empty.
    if (core::datamGer().LeParametroLogico(s("ClienteCloud"))) {
        const QString escolhido =
            ui::prompts().saveFile(s("Exportar XML"), s("Selecione um local para salvar o arquivo"), s("XML (*.xml)"));
        if (escolhido.isEmpty()) return;
        // The save dialog serves to pick a folder: choosing "/dados/nota.xml" leaves "/dados", and
        // the typed file name is not used.
        pasta = QFileInfo(escolhido).absolutePath();
    }
    core::requireService<core::DocumentosNFSe>().ExportaXMLNFSe(textoNota("Numero"), nfse, true, false, pasta);
}

void PainelBoletoNFSeCPR::SB_EnviarEmail_NFClick()
{
    if (!qNotas.isActive() || qNotas.isEmpty()) return;
    const QString nfse = textoNota("Numero_NFSE");
    // Unlike the export button, this one ends without a message when the invoice has no number.
    if (nfse.isEmpty()) return;
    core::DocumentosNFSe& docs = core::requireService<core::DocumentosNFSe>();
    if (ui::confirm(s("Deseja enviar a NFSe pelo Outlook ?"), s("Enviar NFSe"))) {
        docs.EnviaEmailNFSeOutlook({textoNota("Numero")});
        return;
    }
    // The documents written silently into the user's export folder.
    const QString pasta = core::PastaTemp() + s("XMLExport/");
    // Creates missing parent folders too, and does nothing if the folder is already there.
    QDir().mkpath(pasta);
    docs.ExportaXMLNFSe(textoNota("Numero"), nfse, true, true, pasta);
    QStringList anexos;
    // The attachments are found by name: invoice 1234 looks for "1234.XML" and "1234.PDF" in the
    // folder. One of them is enough to send; the upper-case extensions matter where file names are
    // case-sensitive.
    for (const char* ext : {".XML", ".PDF"})
        if (QFileInfo::exists(pasta + nfse + s(ext))) anexos << pasta + nfse + s(ext);
    if (anexos.isEmpty()) {
        ui::warning(s("Não foram encontrados arquivos para anexar no e-mail !"));
        return;
    }
    mail::EnviaEmailGeral(textoNota("email_cliente"), s("NFSe ") + nfse, s("Segue em anexo a NFSe de número ") + nfse,
                          unidadeCpr ? unidadeCpr() : QString(), anexos, s("NFSECpr"), QString(), false, true);
}

void PainelBoletoNFSeCPR::SB_Download_XMLClick()
{
    if (!qNotas.isActive() || qNotas.isEmpty()) return;
    QString pergunta;
    // With a stored link the download needs no further data. Without one, both the invoice number
    // and the RPS number must be present, and the question warns about the digital certificate.
    // Every path that goes on has set pergunta.
    if (!textoNota("LinkXMLNotazz").isEmpty()) {
        pergunta = s("Deseja fazer o download do XML dessa nota fiscal?");
    } else if (textoNota("Numero_NFSE").isEmpty() || textoNota("rps_NumRPS").isEmpty()) {
        ui::warning(s("Não foi possível localizar essa NFSe."));
        return;
    } else {
        pergunta = s("Deseja realmente recuperar o XML, lembrando que este processo necessita do certificado digital?");
    }
    if (!ui::confirm(pergunta, s("** ATENÇÃO **"))) return;
    // The closing message appears only when the service reports success; a false result shows
    // nothing from here.
    if (core::requireService<core::DocumentosNFSe>().RecuperaXMLNFSe(textoNota("Numero"), false))
        ui::information(s("Download do XML finalizado."));
}

void PainelBoletoNFSeCPR::DBGridBoletosDblClick()
{
    // Without an abreBoleto callback the double click does nothing, so the panel also works where
    // slips cannot be opened.
    if (!qBoletos.isActive() || qBoletos.isEmpty() || !abreBoleto) return;
    abreBoleto(qBoletos.value(s("codigo_boleto")).toInt());
}

} // namespace lavrix::payables
