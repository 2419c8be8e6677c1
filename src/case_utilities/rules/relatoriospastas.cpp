/*
 * Turns row values and the installation's profile name into the texts and on/off choices of the
 * folder reports. The functions keep no state and can be called in any order. Profile names are
 * compared exactly, including case; only the subtitle also searches the firm's name, ignoring
 * case.
 */
#include "case_utilities/rules/relatoriospastas.h"

namespace lavrix::case_utilities {

namespace {
bool umDosPerfisRelPastas(const QString& perfil, std::initializer_list<const char*> perfis)
{
    for (const char* p : perfis)
        if (perfil == QLatin1String(p)) return true;
    return false;
}
} // namespace

ValorAcompanhamento ValorDoAcompanhamento(const LinhaAcompanhamento& l)
{
    // Currency() is zero, so a zero or negative amount counts as absent: valorP 0 with valor 500
    // gives "Valor Fixo" and 500.
    if (l.valorP > Currency()) return {QStringLiteral("Valor Estimado"), l.valorP, false};
    if (l.valor > Currency()) return {QStringLiteral("Valor Fixo"), l.valor, false};
    return {QStringLiteral("Valor Variavel"), Currency(), true};
}

QString RotuloFimAcompanhamento(const LinhaAcompanhamento& l)
{
    return l.dtFim.isValid() ? QStringLiteral("Fim :") : QStringLiteral("Fim : Indeterminado");
}

QString SituacaoContrato(int status)
{
    switch (status) {
    case 0: return QStringLiteral("Aguardando Assinatura");
    case 1: return QString::fromUtf8("Em Vigência");
    case 2: return QStringLiteral("Renovado");
    case 3: return QStringLiteral("Encerrado");
    case 4: return QStringLiteral("Rescindido");
    default: return {};
    }
}

QString SedeEmpresa(const LinhaAcompanhamento& l)
{
    return l.endereco + QStringLiteral(", B.") + l.bairro + QStringLiteral(" - ") + l.cidade + QStringLiteral(",") + l.cep +
           QStringLiteral(" / ") + l.uf;
}

bool AcompanhamentoFaldorCorlan(const QString& perfil) { return umDosPerfisRelPastas(perfil, {"Faldor", "Corlan"}); }

bool RotuloClassificacao(const QString& perfil) { return umDosPerfisRelPastas(perfil, {"QuillonSP", "QuillonBH"}); }

QString NumeroProcessoAtual(const LinhaMovimento& l)
{
    // A number made only of blanks counts as missing, but the chosen number is returned untrimmed.
    if (!l.numprc3.trimmed().isEmpty()) return l.numprc3;
    if (!l.numprc2.trimmed().isEmpty()) return l.numprc2;
    return l.numprc1;
}

QString PeriodoMovimentos(bool usaData, const QString& inicio, const QString& fim)
{
    // With the slashes removed, an edit mask without digits is only blanks, so "  /  /    " gives
    // no period line. The test works on a copy because the printed date keeps its slashes.
    QString semMascara = inicio;
    semMascara.remove(QLatin1Char('/'));
    if (!usaData || semMascara.trimmed().isEmpty()) return {};
    return QString::fromUtf8("Período de: ") + inicio + QString::fromUtf8(" à ") + fim;
}

QString SubtituloRelCasos(const QString& nomeFirma, const QString& perfil)
{
    if (nomeFirma.contains(QLatin1String("Tobrin"), Qt::CaseInsensitive) || perfil == QLatin1String("Elbrin"))
        return QStringLiteral("Listagem de Casos de Clientes");
    return QStringLiteral("Lista de contas identificadoras");
}

bool ColunaAtivoRelCasos(const QString& perfil) { return umDosPerfisRelPastas(perfil, {"Tobrin", "Elbrin"}); }

bool OpcaoAtivosRelCasos(const QString& perfil) { return umDosPerfisRelPastas(perfil, {"Tobrin", "Elbrin", "Ulmo-BH", "Ulmo-SP"}); }

} // namespace lavrix::case_utilities
