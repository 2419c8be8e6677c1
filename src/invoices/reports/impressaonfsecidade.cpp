/*
 * Prints NFS-e in the city layouts along two paths. The batch path goes unit by unit, lets each
 * unit's first invoice choose the city and joins the resulting reports into one PDF. The screen
 * path takes a request for one city, builds a single report and then shows it, mails it or both.
 * Both paths turn the rows of LeNFSeCidade into printable fields with CamposNFSeCidade and hand
 * them to TQR_ImprimirNFSeCidade. The building functions let exceptions out, and the printing
 * functions that call them turn those into an error message.
 */
#include "invoices/reports/impressaonfsecidade.h"

#include "invoices/data/impressaonfsecidade.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/routines/verificacoes.h"
#include "invoices/nfse/emailnfse.h"
#include "invoices/reports/impressaonfse.h"
#include "mail/mailhelpers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace lavrix::invoices {

std::unique_ptr<report::CompositeReport> MontaNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca,
                                                          const OpcoesLayoutNFSe& opcoes,
                                                          const shell::PerfilInstalacao& firma)
{
    // Never null: when no unit qualifies the caller gets an empty composite, so it tests isEmpty()
    // rather than the pointer.
    auto r = std::make_unique<report::CompositeReport>(QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
    for (const QString& unidade : UnidadesNotasNFSe(db, notas)) {
        const std::vector<LinhaNFSeCidade> linhas = LeNFSeCidade(db, notas, unidade, enderecoCobranca);
        // The test must precede linhas.front() below, which needs at least one row.
        if (linhas.empty()) continue;
        // The first invoice decides the unit's layout.
        const LayoutCidadeNFSe cidade = EscolheLayoutCidadeNFSe(linhas.front().codigoMunicipioIbge, linhas.front().cidadeNFSe);
        if (cidade == LayoutCidadeNFSe::Nenhum) continue;
        const EmitenteNFSe emitente = DadosEmitenteNFSe(db, unidade, firma);
        std::vector<NFSeCidadeImpressa> impressas;
        impressas.reserve(linhas.size());
        for (const LinhaNFSeCidade& l : linhas)
            impressas.push_back(CamposNFSeCidade(l, emitente, cidade, firma.Telefone, opcoes.descricaoSemSocios));
        // The layout copies the rows into the report, so the report may outlive this loop's
        // impressas.
        r->add(TQR_ImprimirNFSeCidade(impressas, opcoes, cidade));
    }
    return r;
}

QString ImprimeNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf)
{
    ui::MostraMensagem(QStringLiteral("IMPRIMINDO NFSe....."));
    // Both the normal and the failing path must call this, or the progress message stays on
    // screen; in the catch it runs before the error is shown.
    const auto fecha = [] {
        ui::MostraMensagem(QStringLiteral("Fechando....."));
        ui::EscondeMensagem();
    };
    try {
        const std::unique_ptr<report::CompositeReport> r =
            MontaNFSeCidades(db, notas, enderecoCobranca, OpcoesLayoutNFSeInstalacao(), shell::perfilAtual());
        QString escrito;
        if (!r->isEmpty()) {
            // A bare name such as "notas.pdf" resolves against the working directory, so it counts
            // as having an existing folder.
            const bool noArquivo = !arquivoPdf.trimmed().isEmpty() && QFileInfo(arquivoPdf).absoluteDir().exists();
            escrito = noArquivo ? ui_common::ExportaPDF(*r, arquivoPdf, false) : ui_common::ExportaPDF(*r, {}, true);
        }
        fecha();
        return escrito;
    } catch (const std::exception& e) {
        fecha();
        ui::error(QStringLiteral("Erro ao imprimir NFSe.\n") + QString::fromUtf8(e.what()));
        return {};
    }
}

NFSeCidadeMontada MontaNFSeCidade(db::Database& db, const PedidoNFSeCidade& pedido, const OpcoesLayoutNFSe& opcoes,
                                  const shell::PerfilInstalacao& firma)
{
    NFSeCidadeMontada m;
    const bool novaLima = pedido.cidade == LayoutCidadeNFSe::NovaLima;
    ConsultaNFSeCidade consulta;
    consulta.numeros = pedido.notas;
    consulta.ordem = pedido.ordem;
    consulta.enderecoCobranca = pedido.enderecoCobranca || pedido.umaNota;
    consulta.municipioSempreDoPrestador = pedido.umaNota;
    // Only Nova Lima reads this parameter; for Belo Horizonte the query keeps the field's default.
    if (novaLima) consulta.municipioPrestador = core::datamGer().LeParametroTexto(QStringLiteral("RPS_NL_Codigo_Municipio"));
    m.linhas = LeNFSeCidade(db, consulta);
    // Rows come in the query's order, so the first listed invoice need not be the first row: with
    // notas 20, 10 and rows 10, 20, row 20 is kept. Without a match the first row serves.
    if (pedido.umaNota && !m.linhas.empty()) {
        // The first listed invoice.
        auto primeira = std::find_if(m.linhas.begin(), m.linhas.end(),
                                     [&](const LinhaNFSeCidade& l) { return l.numero == pedido.notas.front(); });
        // Copied out before the vector is replaced, because primeira points into that vector.
        LinhaNFSeCidade l = primeira == m.linhas.end() ? m.linhas.front() : *primeira;
        m.linhas = {std::move(l)};
    }
    // Leaves relatorio null, which is how ImprimeNFSeCidade recognises that there is nothing to
    // print.
    if (m.linhas.empty()) return m;

    QHash<QString, EmitenteNFSe> emitentes; // by unit
    std::vector<NFSeCidadeImpressa> impressas;
    impressas.reserve(m.linhas.size());
    for (const LinhaNFSeCidade& l : m.linhas) {
        // The one-NFS-e print names the firm whatever the unit.
        const QString unidade = pedido.umaNota ? QString() : l.unidade;
        // Each distinct unit's provider data is read once, however many invoices it has; the
        // one-NFS-e print uses the blank key.
        if (!emitentes.contains(unidade))
            emitentes.insert(unidade, novaLima ? DadosPrestadorNovaLima(db, unidade, firma) : DadosEmitenteNFSe(db, unidade, firma));
        NFSeCidadeImpressa n = CamposNFSeCidade(l, emitentes.value(unidade), pedido.cidade, firma.Telefone, opcoes.descricaoSemSocios);
        // These overrides must follow CamposNFSeCidade, which fills the same fields. Items "A" and
        // remarks "B" give "A - B", or just "B" with descricaoSemSocios; the joined text is cut at
        // 2000 characters.
        if (pedido.umaNota) {
            n.campos.cancelada = false;
            n.campos.descricao = (opcoes.descricaoSemSocios ? l.obs : l.itens + QStringLiteral(" - ") + l.obs).left(2000);
        }
        impressas.push_back(std::move(n));
    }
    m.relatorio = TQR_ImprimirNFSeCidade(impressas, opcoes, pedido.cidade, pedido.umaNota);
    return m;
}

QString TituloNFSeCidade(LayoutCidadeNFSe cidade)
{
    // Every value other than NovaLima gets the Belo Horizonte title, Nenhum included.
    return cidade == LayoutCidadeNFSe::NovaLima ? QStringLiteral("NOTAS FISCAIS DE NOVA LIMA-MG")
                                                : QStringLiteral("NOTAS FISCAIS DE BELO HORIZONTE-MG");
}

bool EnviaEmailNFSeCidade(db::Database& db, report::Report& relatorio, const LinhaNFSeCidade& primeira,
                          const QString& nomeFirma)
{
    // Into the report folder (a bare name); the batch number as digits only.
    const QString pdf =
        ui_common::ExportaPDF(relatorio, QStringLiteral("NFSe_Lote_") + core::ApenasNumeros(primeira.rpsNumero) + QStringLiteral(".pdf"),
                              false);
    // Nothing is mailed without the PDF. From here on the answer is true whatever happens in the
    // mail dialog.
    if (pdf.isEmpty()) return false;
    QStringList anexos{pdf};
    // The invoice's own NFS-e, never the batch file that holds other clients' RPS.
    anexos << ExportaAnexosEmailNFSe(db, QFileInfo(pdf).absolutePath(), primeira.numero, primeira.numeroNFSe, false);
    mail::EnviaEmailGeral(primeira.teMail.trimmed(), QStringLiteral("NFS-e - ") + nomeFirma, {}, primeira.unidade, anexos,
                          QStringLiteral("NFSE"), primeira.numero, false, false);
    return true;
}

bool ImprimeNFSeCidade(db::Database& db, const PedidoNFSeCidade& pedido)
{
    const shell::PerfilInstalacao& firma = shell::perfilAtual();
    NFSeCidadeMontada m;
    // Only the building is guarded; an exception from the preview or the mail below goes on to the
    // caller.
    try {
        m = MontaNFSeCidade(db, pedido, OpcoesLayoutNFSeInstalacao(), firma);
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao imprimir NFSe.\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // A report exists only when rows do, so m.linhas.front() is valid after this test.
    if (!m.relatorio) {
        ui::showMessage(QStringLiteral("Não foram retornados dados para impressão da nota"));
        return false;
    }
    // Only the several-NFS-e prints of Yelvar are mailed.
    const bool yelvar = !pedido.umaNota && core::datamGer().instalacao() == QLatin1String("Yelvar");
    // enviaEmail has no effect in other installations or with umaNota: those requests are
    // previewed.
    if (!yelvar || !pedido.enviaEmail) {
        ui_common::ExibeRelatorio(*m.relatorio, TituloNFSeCidade(pedido.cidade));
        if (yelvar && core::Confirma(QStringLiteral("Deseja enviar a NF e o XML para o e-mail do cliente?\n"
                                                    "Certifique-se que o arquivo XML contenha apenas informações do "
                                                    "respectivo cliente.")))
            EnviaEmailNFSeCidade(db, *m.relatorio, m.linhas.front(), firma.RazaoSocial);
        return true;
    }
    // Without a preview the mail is the only output, so its result is the answer; after a preview
    // the answer is true even if the mail fails.
    return EnviaEmailNFSeCidade(db, *m.relatorio, m.linhas.front(), firma.RazaoSocial);
}

} // namespace lavrix::invoices
