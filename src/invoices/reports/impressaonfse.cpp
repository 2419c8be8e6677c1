#include "invoices/reports/impressaonfse.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "invoices/data/impressaonfse.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace lavrix::invoices {

OpcoesLayoutNFSe OpcoesLayoutNFSeInstalacao()
{
    OpcoesLayoutNFSe o;
    o.prefeituras = CarregaDadosPrefeituras(ArquivoDadosPrefeitura());
    const QDir brasoes(QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("Brasoes")));
    for (const char* codigo : {"3106200", "3144805", "3550308", "4314902", "5002704"}) {
        const QImage i(brasoes.filePath(QString::fromLatin1(codigo) + QStringLiteral(".png")));
        if (!i.isNull()) o.brasoes.insert(QString::fromLatin1(codigo), i);
    }
    const QString logo = shell::arquivoLogoCliente();
    if (!logo.isEmpty()) o.logoPadrao = QImage(logo);
    o.descricaoSemSocios = DescricaoNFSeSemSocios(core::datamGer().instalacao());
    o.cortaDescricao = core::datamGer().LeParametroLogico(QStringLiteral("CortaDescricaoNFSe"));
    return o;
}

QString ImprimeNFSePorUnidade(db::Database& db, const QStringList& notas, const QString& arquivoPdf, const QString& ordem,
                              SaidaNFSe saida)
{
    const bool comArquivo = !arquivoPdf.trimmed().isEmpty();
    if (comArquivo) ui::MostraMensagem(QStringLiteral("IMPRIMINDO NFSe....."));
    auto fecha = qScopeGuard([comArquivo] {
        if (comArquivo) ui::EscondeMensagem();
    });
    const std::vector<LinhaImpressaoNFSe> linhas = LeImpressaoNFSe(db, notas, MontaOrdemNFSe(ordem));
    if (linhas.empty()) return {};
    const std::unique_ptr<report::BandedReport> r = TQR_ImpressaoNFSe(linhas, OpcoesLayoutNFSeInstalacao());
    switch (saida) {
    case SaidaNFSe::Visualizacao:
        ui_common::ExibeRelatorio(*r, QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
        return {};
    case SaidaNFSe::PdfAberto: return ui_common::ExportaPDF(*r, {}, true);
    case SaidaNFSe::Arquivo:
        if (comArquivo && QFileInfo(arquivoPdf).absoluteDir().exists()) return ui_common::ExportaPDF(*r, arquivoPdf, false);
        ui_common::ExibeRelatorio(*r, QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
        return {};
    }
    return {};
}

} // namespace lavrix::invoices
