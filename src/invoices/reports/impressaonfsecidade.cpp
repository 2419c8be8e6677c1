#include "invoices/reports/impressaonfsecidade.h"

#include "invoices/data/impressaonfsecidade.h"
#include "invoices/reports/impressaonfse.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace lavrix::invoices {

std::unique_ptr<report::CompositeReport> MontaNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca,
                                                          const OpcoesLayoutNFSe& opcoes,
                                                          const shell::PerfilInstalacao& firma)
{
    auto r = std::make_unique<report::CompositeReport>(QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
    for (const QString& unidade : UnidadesNotasNFSe(db, notas)) {
        const std::vector<LinhaNFSeCidade> linhas = LeNFSeCidade(db, notas, unidade, enderecoCobranca);
        if (linhas.empty()) continue;
        // The first invoice decides the unit's layout.
        const LayoutCidadeNFSe cidade = EscolheLayoutCidadeNFSe(linhas.front().codigoMunicipioIbge, linhas.front().cidadeNFSe);
        if (cidade == LayoutCidadeNFSe::Nenhum) continue;
        const EmitenteNFSe emitente = DadosEmitenteNFSe(db, unidade, firma);
        std::vector<NFSeCidadeImpressa> impressas;
        impressas.reserve(linhas.size());
        for (const LinhaNFSeCidade& l : linhas)
            impressas.push_back(CamposNFSeCidade(l, emitente, cidade, firma.Telefone, opcoes.descricaoSemSocios));
        r->add(TQR_ImprimirNFSeCidade(impressas, opcoes, cidade));
    }
    return r;
}

QString ImprimeNFSeCidades(db::Database& db, const QStringList& notas, bool enderecoCobranca, const QString& arquivoPdf)
{
    ui::MostraMensagem(QStringLiteral("IMPRIMINDO NFSe....."));
    const auto fecha = [] {
        ui::MostraMensagem(QStringLiteral("Fechando....."));
        ui::EscondeMensagem();
    };
    try {
        const std::unique_ptr<report::CompositeReport> r =
            MontaNFSeCidades(db, notas, enderecoCobranca, OpcoesLayoutNFSeInstalacao(), shell::perfilAtual());
        QString escrito;
        if (!r->isEmpty()) {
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

} // namespace lavrix::invoices
