#include "bankslips/reports/geraboletopdf.h"

#include "bankslips/data/impressaoboletodados.h"
#include "bankslips/reports/layoutboleto.h"
#include "bankslips/rules/impressaoboleto.h"
#include "core/routines/log.h"
#include "platform/db/dberror.h"
#include "platform/report/render.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "shell/main/instalacao.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace lavrix::bankslips {

static_assert(IdadePdfBoletosHoras == ui_common::IdadeArquivosTempHoras,
              "slip PDFs are kept as long as the report runner's files");

namespace geraboletopdf {
using text::s;

// The wait window for the whole run, closed with its closing text.
class JanelaAguarde {
public:
    JanelaAguarde() { ui::MostraMensagem(s("AGUARDE, GERANDO BOLETO EM PDF.....")); }
    ~JanelaAguarde() { ui::FechaMensagem(s("Fechando.....")); }
    JanelaAguarde(const JanelaAguarde&) = delete;
    JanelaAguarde& operator=(const JanelaAguarde&) = delete;
};

QString pastaLogos(const ConfiguracaoBoleto& c)
{
    if (!c.pastaLogos.isEmpty() && QDir(c.pastaLogos).exists()) return c.pastaLogos;
    return PastaLogosBoletos(shell::programa().pastaInstalacao);
}

QString falhaPdf(const QString& motivo) { return s("Erro ao gerar o PDF.\r") + motivo; }
} // namespace geraboletopdf

QString PastaPdfBoletos(const ConfiguracaoBoleto& config)
{
    using geraboletopdf::s;
    const QString pasta = config.arquivoPdf.isEmpty() ? PastaBoletosPDF(core::PastaBaseLavrix())
                                                      : QFileInfo(config.arquivoPdf).absolutePath();
    QDir().mkpath(pasta);
    return pasta;
}

Resultado<QString> GravaFichasPDF(const ConfiguracaoBoleto& config, const QList<FichaBoleto>& fichas, const QString& caminho)
{
    using geraboletopdf::falhaPdf;
    using geraboletopdf::s;
    if (!config.regras) return Resultado<QString>::falha(falhaPdf(s("Banco não encontrado para integração !")));
    report::PositionedForm form(s("Boletos"));
    QString erro;
    DesenhaBoletos(form, fichas, *config.regras, config.layoutImpressao,
                   LogoBanco(geraboletopdf::pastaLogos(config), config.regras->numero()), &erro);
    if (!erro.isEmpty()) return Resultado<QString>::falha(falhaPdf(erro));
    try {
        report::writePdf(form.prepare(), caminho);
    } catch (const std::exception& e) {
        return Resultado<QString>::falha(falhaPdf(QString::fromUtf8(e.what())));
    }
    // A file that is not there was not written, whatever the writer said.
    if (!QFileInfo(caminho).isFile() || QFileInfo(caminho).size() == 0)
        return Resultado<QString>::falha(falhaPdf(s("O arquivo não foi gravado: ") + QDir::toNativeSeparators(caminho)));
    return caminho;
}

Resultado<QString> GeraBoletoPDF(db::Database& db, const ConfiguracaoBoleto& config, const QList<int>& ids, bool retornaNome)
{
    using R = Resultado<QString>;
    using geraboletopdf::falhaPdf;
    using geraboletopdf::s;
    geraboletopdf::JanelaAguarde aguarde;
    const QDateTime agora = QDateTime::currentDateTime();
    const QString pasta = PastaPdfBoletos(config);
    LimpaPdfsBoletosAntigos(pasta, agora);
    if (ids.isEmpty()) return R::falha(MensagemSemIdBoleto());
    try {
        const QList<BoletoImpresso> boletos = LeBoletosImpressao(db, ids);
        if (boletos.isEmpty()) return R::falha(MensagemNenhumBoletoImpressao());
        QStringList unidades;
        for (const BoletoImpresso& b : boletos)
            if (!b.unidade.isEmpty() && !unidades.contains(b.unidade)) unidades << b.unidade;
        const Resultado<QList<FichaBoleto>> fichas = MontaFichasBoletos(config, boletos, LeUnidadesCedente(db, unidades));
        if (!fichas) return R::falha(falhaPdf(fichas.erro()));
        const QString caminho =
            CaminhoSemSobrescrever(pasta, NomeArquivoBoletos(int(boletos.size()), boletos.first().vencimento.date(), agora));
        R r = GravaFichasPDF(config, *fichas, caminho);
        if (r && !retornaNome) ui_common::ExecutaArquivo(*r);
        return r;
    } catch (const db::DbError& e) {
        return R::falha(falhaPdf(e.text()));
    } catch (const std::exception& e) {
        return R::falha(falhaPdf(QString::fromUtf8(e.what())));
    }
}

Resultado<QString> GeraBoletoTestePDF(const ConfiguracaoBoleto& config, bool retornaNome)
{
    using geraboletopdf::s;
    geraboletopdf::JanelaAguarde aguarde;
    const QDateTime agora = QDateTime::currentDateTime();
    const QString pasta = PastaPdfBoletos(config);
    LimpaPdfsBoletosAntigos(pasta, agora);
    QString erro;
    const FichaBoleto f = FichaBoletoTeste(config, agora.date(), &erro);
    if (!erro.isEmpty()) return Resultado<QString>::falha(geraboletopdf::falhaPdf(erro));
    const QString caminho = CaminhoSemSobrescrever(pasta, s("BoletoTeste") + agora.toString(s("ddMMyyyyhhmmss"))
                                                              + s(".PDF"));
    Resultado<QString> r = GravaFichasPDF(config, {f}, caminho);
    if (r && !retornaNome) ui_common::ExecutaArquivo(*r);
    return r;
}

void AvisaFalhaBoletoPDF(const QString& erro)
{
    if (erro.startsWith(geraboletopdf::s("Erro ao gerar o PDF."))) ui::error(erro);
    else ui::warning(erro);
}

} // namespace lavrix::bankslips
