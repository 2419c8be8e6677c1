/*
 * Supplies the integration screens with two checks made on saving, for a field's default and for a
 * system's password, and with their fixed lists and texts. The functions do not call one another
 * and share no state; the lists are built on first use and returned by reference.
 */
#include "integrations/rules/integracaosistemas.h"

#include "core/routines/crypt.h"

#include <QDate>
#include <QLocale>

namespace lavrix::integrations {

namespace {
QString ir(const char* t) { return QString::fromUtf8(t); }
} // namespace

// The type is matched without regard to case or outer blanks, and a type other than the three
// tested accepts any text.
bool ConteudoDefaultValido(const QString& tipo, const QString& texto)
{
    const QString t = tipo.trimmed().toLower();
    const QString v = texto.trimmed();
    bool ok = false;
    if (t == QLatin1String("integer")) {
        const qlonglong n = v.toLongLong(&ok);
        return !ok || n >= 0;
    }
    if (t == QLatin1String("money")) {
        // The Brazilian form is tried first, so "-5,50" is read as a negative amount and refused.
        // The second parse overwrites `ok`, so the return judges the last attempt.
        double n = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(v, &ok);
        if (!ok) n = v.toDouble(&ok);
        return !ok || n >= 0;
    }
    if (t == QLatin1String("datetime")) {
        // Ten characters hold the date in both formats, so a time after it is ignored: "29/12/1899
        // 10:00" is refused and "1899-12-30" accepted.
        QDate d = QDate::fromString(v.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) d = QDate::fromString(v.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) return d >= QDate(1899, 12, 30);
        return true;
    }
    return true;
}

std::optional<QString> SenhaSistemaGravada(const QString& digitada, const QString& guardada)
{
    // This comes first because `guardada` is already in its stored form and must not be scrambled
    // again. With nothing stored, the result is an optional holding an empty text, which differs
    // from the refusal's std::nullopt.
    if (digitada.isEmpty()) return guardada;
    if (digitada.size() > 99 || !core::crypt::restoresExactly(digitada)) return std::nullopt;
    return core::CryptAvancada(ir("C"), digitada);
}

QString MensagemSenhaSistemaRecusada()
{
    return ir("A senha contém caracteres que não podem ser guardados. Use letras, números e símbolos comuns.");
}

const QStringList& CamposBuscaIntegracao()
{
    static const QStringList l{ir("De"),      ir("Para"),    ir("Campo Lavrix"), ir("Campo Integração"),
                               ir("Mensagem"), ir("Descrição do campo Lavrix")};
    return l;
}

// The captions contain accented letters and are kept as plain char pointers, so read them with
// QString::fromUtf8, not fromLatin1.
const QList<TipoMensagemIntegracao>& TiposMensagemIntegracao()
{
    static const QList<TipoMensagemIntegracao> l{
        {"Debites", "Rirod_Debite"},         {"GED", "Rirod_GED_Main"},         {"Movimentações", "Rirod_ProcMov"},
        {"Objetos", "Rirod_ObjetosMov"},     {"Pastas", "Rirod_Pastas"},        {"Prazos", "Rirod_Agenda_Table"},
        {"Processos", "Rirod_Distribuicao"}, {"Produtos", "Rirod_Pasta_Produto"}, {"Workflow", "Rirod_Pastas_Workflow_Hist"},
    };
    return l;
}

QString AjudaBuscaIntegracao()
{
    return ir("Para efetuar a busca por uma expressão contida no nome do campo ou de seu conteúdo, utilize o caractere % "
              "no início e/ou no final do texto a ser pesquisado.\n"
              "Exemplo: \n"
              "1 - Para buscar um campo ou conteúdo que comece com o termo MARIA, utilize: MARIA%\n"
              "2 - Para buscar um campo ou conteúdo que termine com o termo MARIA, utilize: %MARIA\n"
              "3 - Para buscar um campo ou conteúdo que contenha o termo MARIA, utilize: %MARIA%");
}

QString AjudaGridSimplificado()
{
    return ir("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid perderá todas suas "
              "funcionalidades como : \n1 - Ordenação\n2 - Filtros\n3 - Personalização");
}

QString PerguntaReplicacao(const QString& campoLavrix)
{
    return ir("Deseja replicar este código de integração para os demais registros onde o campo Lavrix seja igual a ") +
           campoLavrix.toUpper() + ir("?");
}

} // namespace lavrix::integrations
