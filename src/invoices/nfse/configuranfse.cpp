/*
 * Fills motor.configuracao from the unit's row, the system parameters and the workstation's
 * settings, and finds the certificate the exchanges use. A unit's settings are gathered in a local
 * copy and handed to the engine in one go, while the two cities edit the engine's configuration in
 * place. Both paths share certificadoLembrado, so a certificate picked once can serve later
 * operations. DefineAmbienteNFSe looks at the configured provider and so comes after a
 * configuration; ConfiguraNFSeUnidade then carries its choice over to the next unit. The TLS pair
 * sets motor.tlsLegado and writes audit rows.
 */
#include "invoices/nfse/configuranfse.h"

#include "core/audit/audit.h"
#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/unidadenfse.h"
#include "platform/crypto/pkcs12.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/rules/unidade_regras.h"
#include "registries/screens/tform_und.h"

#include <QDir>
#include <QSettings>

namespace lavrix::invoices {

namespace configuranfsedetail {

// Each entry of the section is a pair of keys: "05" holds a certificate's serial and "05_Arquivo"
// the path of its file.
const QString kSecaoCertificado = QStringLiteral("CertificadoLocal");

// On Windows "C:\Notas" becomes "C:/Notas/", so a subfolder can be appended directly. An empty
// folder stays empty instead of turning into "/", which the isEmpty test in ConfiguraNFSeUnidade
// relies on.
QString comBarra(const QString& pasta)
{
    QString p = QDir::fromNativeSeparators(pasta);
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

QString pastaSchemasBase() { return comBarra(core::InstallationSettings::folder()) + QStringLiteral("Schemas/"); }

// The exception is thrown without a text, so the warning has to come first. Because it does not
// return, callers may dereference an optional right after the check that calls it.
[[noreturn]] void avisaEAborta(const QString& texto)
{
    ui::warning(texto);
    throw ui::Abort();
}

// The workstation's certificate file for the unit: its "<unit>_Arquivo",
// else the file of another key of the section holding the same serial.
QString arquivoDaMaquina(const QString& unidade, const QString& serie)
{
    const QString proprio = core::LeConfigLocal(kSecaoCertificado, unidade + QStringLiteral("_Arquivo"));
    // The unit's own file wins at once only when the serial registered beside it is the expected
    // one; otherwise it is kept as the last resort.
    if (!proprio.isEmpty() && core::LeConfigLocal(kSecaoCertificado, unidade).compare(serie, Qt::CaseInsensitive) == 0)
        return proprio;
    QSettings ini(core::ArquivoConfigLocal(), QSettings::IniFormat);
    ini.beginGroup(kSecaoCertificado);
    for (const QString& chave : ini.childKeys()) {
        // Keys ending in "_Arquivo" hold paths, not serials. Example: unit "05" expects 1A2B and
        // the section has 02=1a2b, so the file in "02_Arquivo" is answered.
        if (chave.endsWith(QStringLiteral("_Arquivo"))) continue;
        if (!serie.isEmpty() && ini.value(chave).toString().compare(serie, Qt::CaseInsensitive) == 0) {
            const QString arquivo = ini.value(chave + QStringLiteral("_Arquivo")).toString();
            if (!arquivo.isEmpty()) return arquivo;
        }
    }
    // May belong to another serial or be empty. abreCertificado compares the serial read from the
    // file itself, so a stale entry is caught there.
    return proprio;
}

// Opens the file with the password and answers it when its serial is the
// expected one (any serial when none is expected).
std::optional<CertificadoNFSe> abreCertificado(const QString& arquivo, const QString& senha, const QString& serie)
{
    // A file that does not open and a file with another serial both answer nothing; the caller
    // cannot tell them apart.
    const auto lido = crypto::readPkcs12File(arquivo, senha);
    if (!lido) return std::nullopt;
    if (!serie.isEmpty() && lido->serialNumber.compare(serie, Qt::CaseInsensitive) != 0) return std::nullopt;
    return CertificadoNFSe{lido->serialNumber, arquivo, senha};
}

// The A1 chooser; its choice (file and typed password) is remembered for the run.
std::optional<CertificadoNFSe> escolheCertificado(NfseEngine& motor)
{
    const auto escolhido = registries::EscolheCertificadoA1();
    if (!escolhido) return std::nullopt;
    CertificadoNFSe c{escolhido->certificado.numeroSerie, escolhido->arquivo, escolhido->senha};
    // Stored before the caller has compared the serial, so a caller that refuses the choice has to
    // reset it.
    motor.certificadoLembrado = c;
    return c;
}

const QString kInvalido = QStringLiteral("Certificado inválido, não foi possível localizar o número do certificado !");

// Tries the remembered certificate, then the workstation's file with the unit's sealed password,
// then the chooser. The chooser appears only when no serial is expected or no file is registered:
// a registered file that fails to open ends the operation instead. Without an expected serial the
// remembered certificate is not reused, so the user is asked at each configuration.
CertificadoNFSe certificadoDaUnidade(db::Database& db, NfseEngine& motor, const QString& unidade, const QString& serie)
{
    if (motor.certificadoLembrado && !serie.isEmpty() &&
        motor.certificadoLembrado->numeroSerie.compare(serie, Qt::CaseInsensitive) == 0)
        return *motor.certificadoLembrado;
    if (!serie.isEmpty()) {
        const QString arquivo = arquivoDaMaquina(unidade, serie);
        if (!arquivo.isEmpty()) {
            const QString senha = registries::SegredoUnidade(db, unidade, QStringLiteral("nfse_num_certificado_senha"));
            if (auto c = abreCertificado(arquivo, senha, serie)) {
                motor.certificadoLembrado = c;
                return *c;
            }
            avisaEAborta(kInvalido);
        }
    }
    const auto escolhido = escolheCertificado(motor);
    if (!escolhido || escolhido->numeroSerie.isEmpty()) avisaEAborta(kInvalido);
    if (!serie.isEmpty() && escolhido->numeroSerie.compare(serie, Qt::CaseInsensitive) != 0) {
        // escolheCertificado has already remembered this choice. Left there, the Belo Horizonte
        // branch of ConfiguraNFSeCidade would take the refused certificate without asking.
        motor.certificadoLembrado.reset();
        avisaEAborta(kInvalido);
    }
    return *escolhido;
}

void perguntaVencido(const NfseEngine& motor, const CertificadoNFSe& c)
{
    // CertificadoNFSe carries no expiry date, so the file is opened again to read it.
    const auto lido = crypto::readPkcs12File(c.arquivo, c.senha);
    // The last day still counts as valid: a certificate expiring on the 10th is first questioned
    // on the 11th, by the engine's clock.
    if (!lido || !lido->expiry.isValid() || motor.relogio->now().date() <= lido->expiry) return;
    const QString texto = QStringLiteral("Atenção ! \nCertificado digital ( CNPJ/CPF :") + core::FormataCPFCNPJ(lido->cnpj) +
                          QStringLiteral(" ) ") + QStringLiteral(" número de série ") + c.numeroSerie +
                          QStringLiteral(" vencido em ") + lido->expiry.toString(QStringLiteral("dd/MM/yyyy")) +
                          QStringLiteral(" Deseja continuar ?");
    if (ui::confirm(texto, QStringLiteral("Certificado"), ui::PromptKind::Warning, ui::Answer::No)) return;
    ui::FechaMensagem(QStringLiteral("Fechando...."));
    throw ui::Abort();
}

QString provedorDoMunicipio(db::Database& db, const QString& codigo)
{
    const QString provedor =
        RetornaProvedorNFSe(db, codigo, core::datamGer().LeParametroLogico(QStringLiteral("NFSeNovaLima204")));
    // An empty answer and the literal "Nenhum" both mean that no provider serves the municipality.
    // The text travels in the exception; nothing is shown here.
    if (provedor.isEmpty() || provedor == QStringLiteral("Nenhum"))
        throw ErroNFSe(QStringLiteral("Código do Municipio [") + codigo + QStringLiteral("] não Encontrado."));
    return provedor;
}

// The folders and switches both cities served by hand share.
void configuraCidade(NfseEngine& motor, const QString& pastaXml)
{
    // A reference to the live configuration, not a copy: what neither this function nor
    // ConfiguraNFSeCidade assigns, such as ambiente, carries over from the previous configuration.
    ConfiguracaoNFSe& c = motor.configuracao;
    c.pastaXml = pastaXml;
    c.pastaLog = c.pastaRps = c.pastaGeradas = c.pastaNFSe = pastaXml;
    c.subpastaMensal = false;
    c.prefixoLiteral = false;
    c.salvarGeral = true;
    c.salvarWebServices = true;
    c.mostrarMensagens = false;
    c.tentativas = 10;
    c.consultaAposEnvio = false;
    c.salvarDocumentos = true;
}

} // namespace configuranfsedetail

// The engine's configuration is replaced only by the last statement, so an abort or exception on
// the way leaves the previous one whole. pastaXmlAtual and certificadoLembrado are the exceptions:
// they change as soon as they are known.
void ConfiguraNFSeUnidade(db::Database& db, NfseEngine& motor, const QString& unidade)
{
    using namespace configuranfsedetail;
    const QString base = pastaSchemasBase();
    const auto u = LeUnidadeNFSe(db, unidade);
    if (!u) avisaEAborta(QStringLiteral("Não encontrado configuração para a unidade de código : ") + unidade);

    QString serie = u->numeroCertificado;
    // The serial in the unit's record has priority; the workstation's is read only when the record
    // has none.
    if (serie.isEmpty()) serie = core::LeConfigLocal(kSecaoCertificado, unidade).trimmed();

    QString pastaXml = comBarra(u->pastaXml);
    // A folder registered for another machine may not exist here. The temporary one need not exist
    // yet, since mkpath below creates the missing parents.
    if (pastaXml.isEmpty() || !QDir(pastaXml).exists()) pastaXml = comBarra(core::PastaTemp()) + QStringLiteral("Lavrix/XMLNFSe/");
    motor.pastaXmlAtual = pastaXml;

    if (u->codigoMunicipio.isEmpty())
        avisaEAborta(QStringLiteral("Código do município IBGE não está preenchido no cadastro de unidade !") +
                     QStringLiteral("\nUnidade : ") + unidade);

    ConfiguracaoNFSe c;
    c.unidade = unidade;
    bool numero = false;
    c.municipio = u->codigoMunicipio.toInt(&numero);
    if (!numero) c.municipio = 0;
    // Looked up before the certificate, so a municipality without provider fails before any
    // certificate dialog opens.
    c.provedor = provedorDoMunicipio(db, u->codigoMunicipio);
    c.pastaSchemas = base + c.provedor + QLatin1Char('/');
    // The fresh copy defaults to production. Without these two lines, configuring another unit in
    // the middle of a homologation run would send it to production.
    c.ambiente = motor.configuracao.ambiente;
    c.envioTeste = motor.configuracao.envioTeste;

    c.certificado = certificadoDaUnidade(db, motor, unidade, serie);
    perguntaVencido(motor, c.certificado);

    const QString pastaProvedor = pastaXml + c.provedor + QLatin1Char('/');
    c.pastaXml = pastaXml;
    const QString log = pastaProvedor + QStringLiteral("LogXML/");
    const QString nfse = pastaProvedor + QStringLiteral("NFSe/");
    const QString canceladas = pastaProvedor + QStringLiteral("NFSECanceladas/");
    // The log folder is created even when exchanges are not saved, because pastaGeradas points to
    // it as well.
    for (const QString& p : {log, nfse, canceladas}) QDir().mkpath(p);

    c.salvarGeral = u->gerarLogXml;
    c.pastaLog = u->gerarLogXml ? log : QString();
    c.pastaNFSe = c.pastaRps = nfse;
    c.pastaCanceladas = canceladas;
    c.pastaGeradas = log;

    c.salvarWebServices = true;
    c.mostrarMensagens = false;
    c.tentativas = 10;
    c.salvarDocumentos = true;
    c.subpastaMensal = false;
    c.prefixoLiteral = false;
    c.consultaAposEnvio = false;
    // These two get 20 tries spaced 3000 ms apart, about a minute in all, where the other
    // providers get 10 tries with no pause set here.
    if (c.provedor == QStringLiteral("IssDSF") || c.provedor == QStringLiteral("Prodam")) {
        c.aguardarMs = 5000;
        c.intervaloMs = 3000;
        c.tentativas = 20;
        c.ajustaAguardar = false;
    }
    motor.configuracao = c;
}

std::optional<PrestadorNFSe> PrestadorNFSeUnidade(db::Database& db, const QString& unidade)
{
    // Reads the unit anew and needs no engine, so it works whatever unit is configured at the
    // moment.
    const auto u = LeUnidadeNFSe(db, unidade);
    if (!u) return std::nullopt;
    PrestadorNFSe p;
    p.cnpj = core::ApenasNumeros(u->cnpj);
    p.inscricaoMunicipal = core::ApenasAlfanumericos(u->inscricaoMunicipal);
    p.razaoSocial = u->razao;
    p.codigoMunicipio = core::ApenasNumeros(u->codigoMunicipio);
    p.senha = registries::SegredoUnidade(db, unidade, QStringLiteral("nfse_senha_acesso"));
    p.fraseSecreta = registries::SegredoUnidade(db, unidade, QStringLiteral("nfse_frase_secreta"));
    return p;
}

PrestadorNFSe PrestadorConsultaNFSe(db::Database& db, const QString& unidade, const QString& cnpj, const QString& inscricao)
{
    PrestadorNFSe p = PrestadorNFSeUnidade(db, unidade).value_or(PrestadorNFSe{});
    // The given values replace the unit's even when they are empty; the unit's own CNPJ is not a
    // fallback.
    p.cnpj = core::ApenasNumeros(cnpj);
    p.inscricaoMunicipal = core::ApenasAlfanumericos(inscricao);
    return p;
}

void DefineAmbienteNFSe(NfseEngine& motor, bool homologacao)
{
    motor.configuracao.ambiente = homologacao ? AmbienteNFSe::Homologacao : AmbienteNFSe::Producao;
    // Depends on the provider already configured. For any other provider envioTeste keeps its
    // value.
    if (motor.configuracao.provedor == QStringLiteral("Prodam")) motor.configuracao.envioTeste = homologacao;
}

bool ConfiguraNFSeCidade(db::Database& db, NfseEngine& motor, const QString& cidade, bool esquecerCertificado)
{
    using namespace configuranfsedetail;
    const QString pastaXml = comBarra(PastaXmlRps(db));
    motor.pastaXmlAtual = pastaXml;
    const bool bh = cidade == QStringLiteral("1") || cidade == QStringLiteral("3106200");
    const bool novaLima = cidade == QStringLiteral("2") || cidade == QStringLiteral("3144805");
    if (!bh && !novaLima) return true;
    if (esquecerCertificado) motor.certificadoLembrado.reset();
    ConfiguracaoNFSe& c = motor.configuracao;
    // With no unit recorded, the next ConsultaLoteNFSe sees a different unit and configures the
    // engine again instead of using the city's settings.
    c.unidade.clear();
    // Cleared for both cities, so that Belo Horizonte does not inherit the layout version and http
    // permission of an earlier Nova Lima run.
    c.versaoLayout.clear();
    c.permiteHttp = false;
    if (bh) {
        // A successful choice also fills certificadoLembrado, which is why it can be dereferenced
        // just below.
        if (!motor.certificadoLembrado && !escolheCertificado(motor)) avisaEAborta(QStringLiteral("Certificado inválido !"));
        // The remembered certificate keeps the password it was opened with.
        c.certificado = *motor.certificadoLembrado;
        configuraCidade(motor, pastaXml);
        c.pastaSchemas = pastaSchemasBase() + QStringLiteral("BHISS/");
        c.municipio = 3106200;
        c.assinaLote = true;
        c.assinaRps = true;
    } else {
        if (!motor.certificadoLembrado) {
            const QString serie = core::datamGer().LeParametroTexto(QStringLiteral("Certificado_NovaLima")).trimmed();
            const QString senha = core::LeParametroSegredo(db, QStringLiteral("SenhaCertificadoDigital"));
            // The certificate is neither opened nor remembered here, so the parameters are read
            // again at the next call. With no unit to go by, the file is found through the serial
            // in the other keys of the section.
            c.certificado = CertificadoNFSe{serie, arquivoDaMaquina(QString(), serie), senha};
        } else {
            c.certificado = *motor.certificadoLembrado;
        }
        configuraCidade(motor, pastaXml);
        c.pastaSchemas = comBarra(core::datamGer().LeParametroTexto(QStringLiteral("SchemaNFSe_NL")));
        c.municipio = 3144805;
        c.assinaLote = false;
        c.assinaRps = false;
        // ISSDigital's ABRASF 2.01; its published service is plain http,
        // used only where the installation allows it (off by default).
        c.versaoLayout = QStringLiteral("2.01");
        c.permiteHttp = core::InstallationSettings::value(QStringLiteral("NFSe/NovaLima_PermiteHttp"), false).toBool();
    }
    // Needs c.municipio set by the branch above: Nova Lima is looked up as "3144805".
    c.provedor = provedorDoMunicipio(db, QString::number(c.municipio));
    return true;
}

namespace tlsdetail {

// The audit trail around a switch of a unit's exchanges: start, the unit's
// own row when its AlteraTLS is set (then the engine takes legado), end.
void trilhaTLS(db::Database& db, NfseEngine& motor, const QString& unidade, const char* inicio, const char* entrou,
               const char* fim, bool legado)
{
    const QString arquivo = QStringLiteral("NFSeTLS");
    core::GravaSeg(arquivo, QLatin1String(inicio), unidade, QString(), QString());
    const bool altera = UnidadeAlteraTLS(db, unidade);
    if (altera) core::GravaSeg(arquivo, QLatin1String(entrou), unidade, QString(), QString());
    // Assigned for every unit, so one without AlteraTLS also clears a mode left on by the unit
    // before it. Such a unit leaves two audit rows, one with AlteraTLS three.
    motor.tlsLegado = altera && legado;
    core::GravaSeg(arquivo, QLatin1String(fim), unidade, QString(), QString());
}

} // namespace tlsdetail

void HabilitaTLSNFSe(db::Database& db, NfseEngine& motor, const QString& unidade)
{
    tlsdetail::trilhaTLS(db, motor, unidade, "InicioAlteraTLS", "EntrouMudaTLS", "FimAlteraTLS", true);
}

// With legado false the engine ends in the normal mode whatever AlteraTLS says; the setting
// decides only whether the middle audit row is written.
void RestauraTLSNFSe(db::Database& db, NfseEngine& motor, const QString& unidade)
{
    tlsdetail::trilhaTLS(db, motor, unidade, "InicioRestauraTLS", "EntrouRestauraTLS", "FimRestauraTLS", false);
}

} // namespace lavrix::invoices
