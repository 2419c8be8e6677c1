/*
 * Finds the A1 certificate files registered on this workstation, opens them with their sealed
 * passwords and settles which one a signature or a connection uses. The local settings section is
 * the shared state: storing a certificate writes it, and listing reads it back, opens the files
 * again and may ask for a password. Choices travel as serial numbers, kept by the caller or the
 * wizard, so a later call can find the certificate without the dialog. Signing reports no choice
 * as nullopt, while the connection throws.
 */
#include "nfse_transmission/rules/certificadosnfse.h"

#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "platform/crypto/pkcs12.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/prompt.h"

#include <QFileInfo>

#include <algorithm>
#include <QSet>
#include <QSettings>

namespace lavrix::nfse_transmission {

namespace certificadosdetail {

// One certificate takes three keys in this section: for serial 0A1B, `A1_0A1B` holds the serial,
// `A1_0A1B_Arquivo` the path and `A1_0A1B_Senha` the sealed password.
const QString kSecao = QStringLiteral("CertificadoLocal");
const QString kSufixoArquivo = QStringLiteral("_Arquivo");
const QString kSufixoSenha = QStringLiteral("_Senha");

// Nullopt when the file can't be read or has no private key, since neither signing nor connecting
// works without one. The serial is put in upper case here, which CertificadoConexao relies on when
// it compares. The expiry date is carried along but not tested. erro may be null.
std::optional<CertificadoDigital> abre(const QString& arquivo, const QString& senha, QString* erro)
{
    const auto lido = crypto::readPkcs12File(arquivo, senha, erro);
    if (!lido) return std::nullopt;
    if (lido->privateKeyPem.isEmpty()) {
        if (erro) *erro = QStringLiteral("O certificado não contém a chave privada.");
        return std::nullopt;
    }
    return CertificadoDigital{lido->serialNumber.toUpper(), lido->cnpj, lido->expiry, arquivo,
                              {lido->certificatePem, lido->privateKeyPem}};
}

QString senhaGuardada(const QString& chave)
{
    try {
        return crypto::open(core::LeConfigLocal(kSecao, chave + kSufixoSenha));
    } catch (const crypto::SecretError&) {
        // A password that can't be unsealed counts as not kept, so abreDaSecao asks the user for
        // it again.
        return {};
    }
}

// The file opened with its kept password, else with the one the user types
// now (kept sealed when it opens).
std::optional<CertificadoDigital> abreDaSecao(const QString& chave, const QString& arquivo)
{
    const QString guardada = senhaGuardada(chave);
    // A kept password is tried alone: when it doesn't open the file, the result is nullopt and no
    // prompt follows.
    if (!guardada.isEmpty()) return abre(arquivo, guardada, nullptr);
    const std::optional<QString> digitada =
        ui::prompts().input(QStringLiteral("Certificado Digital ( A1 )"),
                            QStringLiteral("Senha do certificado ") + QFileInfo(arquivo).fileName() + QLatin1Char(':'), {}, true);
    if (!digitada) return std::nullopt;
    auto c = abre(arquivo, *digitada, nullptr);
    // Sealed only after the file has opened, so a mistyped password is not kept and the next
    // listing asks again.
    if (c) core::GravaConfigLocal(kSecao, chave + kSufixoSenha, crypto::seal(*digitada));
    return c;
}

SeletorCertificadoNFSe& seletor() { return core::requireService<SeletorCertificadoNFSe>(); }

} // namespace certificadosdetail

// Not a quiet query: each call opens the files anew and can show one password prompt per file.
// Files that don't open are left out of the list without a message.
QList<CertificadoDigital> CertificadosDisponiveis()
{
    using namespace certificadosdetail;
    core::LeConfigLocal(kSecao, QString()); // the workstation file exists from here on
    QStringList chaves;
    {
        // The keys are copied and this QSettings is closed before the loop, because abreDaSecao
        // may write a password into the same section.
        QSettings ini(core::ArquivoConfigLocal(), QSettings::IniFormat);
        ini.beginGroup(kSecao);
        chaves = ini.childKeys();
    }
    QList<CertificadoDigital> lista;
    QSet<QString> vistos;
    for (const QString& chave : chaves) {
        // Leaves one pass per certificate, as the path and password keys belong to the entry named
        // without a suffix.
        if (chave.endsWith(kSufixoArquivo) || chave.endsWith(kSufixoSenha)) continue;
        const QString arquivo = core::LeConfigLocal(kSecao, chave + kSufixoArquivo);
        if (arquivo.isEmpty() || vistos.contains(arquivo)) continue;
        // Marked before opening, so a path registered under two entries is tried, and its password
        // asked for, only once even if it fails.
        vistos.insert(arquivo);
        if (auto c = abreDaSecao(chave, arquivo)) lista.append(*c);
    }
    return lista;
}

// Nothing is written unless the file opens with this password. The key comes from the serial, so
// storing the same certificate again replaces its path and password instead of adding an entry.
std::optional<CertificadoDigital> GuardaCertificadoLocal(const QString& arquivo, const QString& senha, QString* erro)
{
    using namespace certificadosdetail;
    auto c = abre(arquivo, senha, erro);
    if (!c) return std::nullopt;
    const QString chave = QStringLiteral("A1_") + c->numeroSerie;
    core::GravaConfigLocal(kSecao, chave, c->numeroSerie);
    core::GravaConfigLocal(kSecao, chave + kSufixoArquivo, arquivo);
    core::GravaConfigLocal(kSecao, chave + kSufixoSenha, crypto::seal(senha));
    return c;
}

// Only zero gives the singular, "Certificado disponível"; 1 and above give "Certificados
// disponíveis".
QString TituloSelecaoCertificado(qsizetype quantidade)
{
    const bool vazia = quantidade == 0;
    return QStringLiteral("Certificado%1 disponíve%2").arg(vazia ? QString() : QStringLiteral("s"),
                                                           vazia ? QStringLiteral("l") : QStringLiteral("is"));
}

QString InstrucaoSelecaoCertificado() { return QStringLiteral("Selecione o Certificado Digital para uso"); }

// Searches from the end, so among entries with the same serial the one added last wins; letter
// case is ignored.
std::optional<CertificadoDigital> UltimoComSerie(const QList<CertificadoDigital>& lista, const QString& serie)
{
    const QString procurada = serie.toUpper();
    for (auto it = lista.crbegin(); it != lista.crend(); ++it)
        if (it->numeroSerie.toUpper() == procurada) return *it;
    return std::nullopt;
}

namespace certificadosdetail {

// The dialog over the workstation's certificates: the list it showed (with
// a file added in the dialog) and the chosen serial, empty when none.
struct EscolhaCertificado {
    QList<CertificadoDigital> lista;
    QString serie;
};

EscolhaCertificado escolhe()
{
    EscolhaCertificado e{CertificadosDisponiveis(), {}};
    const auto escolhido = seletor().seleciona(e.lista, TituloSelecaoCertificado(e.lista.size()), InstrucaoSelecaoCertificado());
    if (!escolhido) return e;
    e.serie = escolhido->numeroSerie;
    // Compared by path, not serial: a file added in the dialog joins the end of the list even when
    // its serial is already there, and UltimoComSerie then picks it.
    const bool listado = std::any_of(e.lista.cbegin(), e.lista.cend(),
                                     [&](const CertificadoDigital& c) { return c.arquivo == escolhido->arquivo; });
    if (!listado) e.lista.append(*escolhido);
    return e;
}

} // namespace certificadosdetail

std::optional<CertificadoDigital> PegaCertificado()
{
    const auto escolha = certificadosdetail::escolhe();
    if (escolha.serie.isEmpty()) return std::nullopt;
    return UltimoComSerie(escolha.lista, escolha.serie);
}

// Order of precedence: the certificate the caller already holds, the wizard's serial, then the
// dialog. What is found is stored in certificado, so further calls with it return at once.
std::optional<CertificadoDigital> CertificadoAssinatura(std::optional<CertificadoDigital>& certificado,
                                                        CertificadoWizardNFSe* wizard)
{
    if (certificado) return certificado;
    if (wizard && !wizard->SerialCertificado.isEmpty()) {
        // A wizard serial missing from the list gives nullopt here; the dialog is not opened as a
        // fallback.
        certificado = UltimoComSerie(CertificadosDisponiveis(), wizard->SerialCertificado);
        return certificado;
    }
    const auto escolha = certificadosdetail::escolhe();
    if (escolha.serie.isEmpty()) return std::nullopt;
    if (wizard) wizard->SerialCertificado = escolha.serie;
    certificado = UltimoComSerie(escolha.lista, escolha.serie);
    return certificado;
}

// The caller's own serial goes before the wizard's, which only fills an empty field. Unlike
// CertificadoAssinatura, it opens the dialog when the serial isn't listed, takes the first match
// instead of the last, and throws when the user cancels.
CertificadoDigital CertificadoConexao(QString& edtSerialCertificado, CertificadoWizardNFSe* wizard)
{
    if (wizard && edtSerialCertificado.isEmpty() && !wizard->SerialCertificado.isEmpty())
        edtSerialCertificado = wizard->SerialCertificado;
    const QList<CertificadoDigital> lista = CertificadosDisponiveis();
    const QString procurada = edtSerialCertificado.toUpper();
    std::optional<CertificadoDigital> escolhido;
    for (const CertificadoDigital& c : lista) {
        if (c.numeroSerie == procurada) {
            escolhido = c;
            break;
        }
    }
    if (!escolhido) {
        escolhido = certificadosdetail::seletor().seleciona(lista, TituloSelecaoCertificado(lista.size()),
                                                            InstrucaoSelecaoCertificado());
        if (!escolhido) throw FalhaCertificadoNFSe(QStringLiteral("Certificado Digital não encontrado!"));
        // Remembered, so later posts find it without asking.
        edtSerialCertificado = escolhido->numeroSerie;
        // Replaces whatever serial the wizard held, so CertificadoAssinatura looks for this same
        // serial when called with that wizard.
        if (wizard) wizard->SerialCertificado = escolhido->numeroSerie;
    }
    // Catches a chosen certificate whose serial is blank, since the dialog's answer is copied into
    // the field unchecked.
    if (edtSerialCertificado.trimmed().isEmpty())
        throw FalhaCertificadoNFSe(QStringLiteral("Número de Série do Certificado Digital não especificado!"));
    return *escolhido;
}

} // namespace lavrix::nfse_transmission
