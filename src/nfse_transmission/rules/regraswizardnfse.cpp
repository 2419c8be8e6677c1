/*
 * Decides what the city wizard offers and when it may go on: the operations by city and opening
 * mode, the invoices a selection may hold, the fields the third step requires. The remaining
 * functions prepare texts for the run, such as quoted protocol lists, batch sizes and file paths.
 * Nothing here talks to a city or a database; each answer depends on the arguments, except the
 * default folder, which comes from the system.
 */
#include "nfse_transmission/rules/regraswizardnfse.h"

#include "core/routines/ajusteperfil.h"

#include <QDir>
#include <QStandardPaths>

namespace lavrix::nfse_transmission {

using Op = OperacaoWizardNFSe;

// The mode is tested before the city's full list, so "cancelar" or "imprimir" leaves one operation
// in either city; another mode text is ignored and gives the full list.
QList<OperacaoWizardNFSe> OperacoesOferecidasNFSe(int cidade, const QString& modo)
{
    if (cidade != kCidadeBeloHorizonte && cidade != kCidadeNovaLima) return {};
    if (modo == QLatin1String("cancelar")) return {Op::Cancelamento};
    if (modo == QLatin1String("imprimir")) return {Op::Impressao};
    if (cidade == kCidadeBeloHorizonte)
        return {Op::EnvioLote, Op::GerarNfse, Op::ConsultaSituacaoLote, Op::ConsultaPorRps, Op::ConsultaLote, Op::Cancelamento, Op::Impressao};
    return {Op::EnvioLote, Op::ConsultaPorRps, Op::ConsultaLote, Op::Cancelamento, Op::Impressao};
}

// Follows the same order of tests as OperacoesOferecidasNFSe, and the two must change together or
// the text would explain a list that is not shown. Belo Horizonte without a special mode has
// nothing to explain and gets an empty text.
QString MotivoOperacoesNFSe(int cidade, const QString& modo)
{
    if (cidade != kCidadeBeloHorizonte && cidade != kCidadeNovaLima)
        return QStringLiteral("Este assistente envia e consulta as NFS-e de Belo Horizonte e de Nova Lima. Para as notas de outros "
                              "municípios, ligue o parâmetro \"Utiliza NFSe por Unidade\" (\"Arquivos\" › \"K Parâmetros\" › "
                              "\"Novos Parâmetros\"), informe o \"Código do município\" no cadastro da unidade e use "
                              "\"Envio e Consultas de NFSe\".");
    if (modo == QLatin1String("cancelar"))
        return QStringLiteral("Aberto para cancelar a nota: só o cancelamento é oferecido.");
    if (modo == QLatin1String("imprimir"))
        return QStringLiteral("Aberto para imprimir a nota: só a impressão é oferecida.");
    if (cidade == kCidadeNovaLima)
        return QStringLiteral("Nova Lima não oferece a \"Geração da NFS-e\" nem a \"Consulta Situação de Lote de RPS\".");
    return {};
}

bool ValidaSelecaoNotas(OperacaoWizardNFSe op, const QList<NotaWizardNFSe>& selecao)
{
    for (const NotaWizardNFSe& n : selecao) {
        // A number received in homologation does not count as issued, so such an invoice can still
        // be sent officially.
        const bool emitidaOficial = !n.numeroNfse.trimmed().isEmpty() && !n.homologacao;
        if ((op == Op::EnvioLote || op == Op::GerarNfse) && emitidaOficial) return false;
        // Cancelling is refused only for an official invoice whose status is already "2"; one
        // without a number passes here and is caught by CancelamentoOficialPermitido.
        if (op == Op::Cancelamento && emitidaOficial && n.rpsStatus.trimmed() == QLatin1String("2")) return false;
    }
    return true;
}

// One invoice without a number, or from homologation, is enough to refuse the whole selection; an
// empty selection passes.
bool CancelamentoOficialPermitido(const QList<NotaWizardNFSe>& selecao)
{
    for (const NotaWizardNFSe& n : selecao)
        if (n.numeroNfse.trimmed().isEmpty() || n.homologacao) return false;
    return true;
}

QString NotasEntreAspas(const QStringList& numeros)
{
    QStringList q;
    for (const QString& n : numeros) q << QLatin1Char('\'') + n + QLatin1Char('\'');
    return q.join(QStringLiteral(", "));
}

// Keeps the order of first appearance and drops blanks and repeats: invoices with A, B, A and an
// empty protocol give 'A','B'. ProtocolosDoTexto reads this form back.
QString ProtocolosDaSelecao(const QList<NotaWizardNFSe>& selecao)
{
    QStringList q;
    for (const NotaWizardNFSe& n : selecao) {
        const QString p = n.protocolo.trimmed();
        if (p.isEmpty()) continue;
        const QString quoted = QLatin1Char('\'') + p + QLatin1Char('\'');
        if (!q.contains(quoted)) q << quoted;
    }
    return q.join(QLatin1Char(','));
}

// Accepts quoted and bare entries alike: "'A', B,," gives A and B. Repeats are kept, unlike in
// ProtocolosDaSelecao.
QStringList ProtocolosDoTexto(const QString& texto)
{
    QStringList lista;
    for (QString p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        // The size test matters for a lone quote, which both starts and ends with the mark but
        // holds no pair to remove.
        if (p.size() >= 2 && p.startsWith(QLatin1Char('\'')) && p.endsWith(QLatin1Char('\''))) p = p.mid(1, p.size() - 2);
        p = p.trimmed();
        if (!p.isEmpty()) lista << p;
    }
    return lista;
}

// Integer division plus one, so the maximum is never zero: an empty text gives 1, 26 characters
// give 1 and 27 give 2.
int MaximoProgressoProtocolos(const QString& texto) { return int(texto.size()) / 27 + 1; }

QList<int> GruposNFSe(int total, int tamanho)
{
    QList<int> grupos;
    // A size of zero would never reduce the remainder and the loop below would not end.
    if (tamanho <= 0) return grupos;
    // The last group takes what is left: 23 invoices by 10 give 10, 10 and 3. A total of zero
    // gives no group.
    for (int resto = total; resto > 0; resto -= tamanho) grupos << std::min(resto, tamanho);
    return grupos;
}

// The folder is joined as it comes, so it must already end with a separator, as PastaXmlWizard
// returns it.
QString NomeLotePadrao(const QString& pasta, qint64 n) { return pasta + QStringLiteral("Lote_") + QString::number(n) + QStringLiteral(".XML"); }

QString NomeRespostaPadrao(const QString& pasta, qint64 n)
{
    return pasta + QStringLiteral("Resposta_Lote_") + QString::number(n) + QStringLiteral(".XML");
}

QString PastaXmlWizard(const QString& rpsPathXml)
{
    QString pasta = rpsPathXml.trimmed();
    if (pasta.isEmpty()) pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Converted before the ending is tested: on Windows "C:\xml\" becomes "C:/xml/" and gets no
    // second slash.
    pasta = QDir::fromNativeSeparators(pasta);
    if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    return pasta;
}

// Every operation needs the address and the answer file; the switch adds what is particular to
// each. Printing and no operation reach the default and are never ready here.
bool Passo3Pronto(OperacaoWizardNFSe op, const CamposPasso3& c)
{
    auto cheio = [](const QString& t) { return !t.trimmed().isEmpty(); };
    if (!cheio(c.url)) return false;
    // The send file counts as filled when the step does not ask for it, so a hidden field cannot
    // hold the user back.
    const bool envio = !c.pedeArquivoEnvio || cheio(c.arquivoEnvio);
    switch (op) {
    case Op::EnvioLote:
    case Op::GerarNfse: return envio && cheio(c.arquivoResposta);
    case Op::ConsultaSituacaoLote:
    case Op::ConsultaLote: return cheio(c.arquivoResposta) && cheio(c.protocolos);
    case Op::ConsultaPorRps: return cheio(c.arquivoResposta) && cheio(c.rps);
    case Op::Cancelamento: return envio && cheio(c.arquivoResposta) && cheio(c.codigoCancelamento);
    default: return false;
    }
}

namespace {

// Each row ties a profile to the one flag it turns on.
const core::ChavePerfil<PerfilWizardNFSe> kPerfisWizardNFSe[] = {
    {"Yelvar", &PerfilWizardNFSe::enviaEmail},
    {"Ulvest", &PerfilWizardNFSe::conferir},
};

} // namespace

PerfilWizardNFSe PerfilDoWizardNFSe(const QString& perfil) { return core::ChavesDoPerfil(kPerfisWizardNFSe, perfil); }

// Takes the code from the start of the list item, so "2 - text" gives "2"; this holds only while
// codes have one character. An empty item stays empty, which Passo3Pronto treats as not filled.
QString CodigoCancelamentoNFSe(const QString& item) { return item.trimmed().left(1); }

} // namespace lavrix::nfse_transmission
