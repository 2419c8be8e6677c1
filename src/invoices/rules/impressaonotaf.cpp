/*
 * Prints an invoice through a text template on the machine's text printer. ImprimeNotaF runs the
 * whole sequence, from the user's consent to the final question, and each early return before the
 * print leaves nothing sent and no audit row. ModeloNotaF and LeModeloNotaF supply the template
 * lines, and FormularioNotaF fills them from the invoice's variables. LinhasNotaF builds lines the
 * same way from a template already read, without questions, printer or audit.
 */
#include "invoices/rules/impressaonotaf.h"

#include "core/audit/audit.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "invoices/data/formularionotaf.h"
#include "invoices/rules/formularioimpresso.h"
#include "platform/ui/prompt.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace lavrix::invoices {

print::TextPrinterTarget ImpressoraNotaF()
{
    const QString secao = QStringLiteral("ImpressoraNotaF");
    print::TextPrinterTarget t;
    t.queue = core::LeConfigLocal(secao, QStringLiteral("Fila")).trimmed();
    t.file = core::LeConfigLocal(secao, QStringLiteral("Arquivo")).trimmed();
    const QString pagina = core::LeConfigLocal(secao, QStringLiteral("CodePage")).trimmed();
    // Set only when configured, so that an empty setting does not overwrite the default the target
    // was built with.
    if (!pagina.isEmpty()) t.codePage = pagina;
    return t;
}

QString ModeloNotaF(db::Database& db, const QString& unidade)
{
    const QString daUnidade = ModeloFormularioUnidade(db, unidade);
    if (!daUnidade.isEmpty()) return daUnidade;
    return QDir(core::InstallationSettings::folder()).filePath(QStringLiteral("NotaF.txt"));
}

// linhas is written only on success, so after false the caller's list is as it was.
bool LeModeloNotaF(const QString& caminho, QStringList* linhas)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // readAll returns whatever it got before a failure, so without this test a truncated template
    // would be printed.
    if (f.error() != QFileDevice::NoError) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // The whole file is decoded again from its bytes, so the two encodings never mix; Latin-1 has
    // a character for each byte and cannot fail.
    if (utf8.hasError()) texto = QString::fromLatin1(bytes);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList l = texto.split(QLatin1Char('\n'));
    // A final line break leaves an empty last piece: "A\nB\n" splits into "A", "B" and "". One
    // piece is dropped, so further blank lines at the end still print.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    *linhas = l;
    return true;
}

QStringList LinhasNotaF(db::Database& db, const QString& numero, const QStringList& modelo, const QString& instalacao)
{
    const std::optional<NotaFormulario> nota = LeNotaFormulario(db, numero);
    if (!nota) return {};
    FormularioNotaF formulario(Poe_Variaveis(*nota), DescricaoFormularioDoPerfil(instalacao));
    return formulario.imprime(modelo);
}

ResultadoImpressaoNotaF ImprimeNotaF(db::Database& db, const QString& numero, const QString& instalacao,
                                     const print::TextPrinterTarget& impressora, const QString& usuario)
{
    const QString n = numero.trimmed();
    if (n.isEmpty()) return ResultadoImpressaoNotaF::Parou;
    if (!ui::confirm(QStringLiteral("Deseja imprimir a nota Fiscal?"))) return ResultadoImpressaoNotaF::Parou;
    const std::optional<NotaFormulario> nota = LeNotaFormulario(db, n);
    if (!nota) return ResultadoImpressaoNotaF::Parou;
    {
        auto q = db.select(QStringLiteral("SELECT protocolo_numero, Numero_NFSE FROM Rirod_NotaF WHERE Numero = :n"),
                           {{QStringLiteral("n"), n}});
        // Both fields must be filled; an invoice with a protocol but no NFS-e number still goes to
        // the form.
        if (q.next() && !q.text(QStringLiteral("protocolo_numero")).trimmed().isEmpty() &&
            !q.text(QStringLiteral("Numero_NFSE")).trimmed().isEmpty())
            return ResultadoImpressaoNotaF::ViaNFSe;
    }
    print::TextPrinter impressora_(impressora);
    // The loop ends when the printer is ready or the user answers No; there is no limit on the
    // attempts.
    while (!impressora_.isReady())
        if (!ui::confirm(QStringLiteral("Impressora não esta Pronta, Tentar novamente?")))
            return ResultadoImpressaoNotaF::Parou;
    QStringList modelo;
    if (!LeModeloNotaF(ModeloNotaF(db, nota->unidade), &modelo)) {
        ui::error(QStringLiteral("Houve um erro ao Abrir o arquivo Notaf.txt, cheque se ele existe e se o Path esta correto."));
        return ResultadoImpressaoNotaF::Parou;
    }
    FormularioNotaF formulario(Poe_Variaveis(*nota), DescricaoFormularioDoPerfil(instalacao));
    for (const QString& l : formulario.imprime(modelo)) impressora_.addLine(l);
    QString erro;
    if (!impressora_.print(&erro)) {
        ui::error(erro);
        return ResultadoImpressaoNotaF::Parou;
    }
    // Written once the print succeeds and before the last question, so the row exists even when
    // the user answers No. An invoice without a value is recorded with zero.
    core::GravaSegNaConexao(db, usuario, QStringLiteral("TNF"), QStringLiteral("Impressa"), n, nota->dup, nota->cliente,
                            nota->valor.value_or(Currency()));
    return ui::confirm(QStringLiteral("A nota foi impressa com sucesso?")) ? ResultadoImpressaoNotaF::ImpressaConfirmada
                                                                          : ResultadoImpressaoNotaF::Impressa;
}

} // namespace lavrix::invoices
