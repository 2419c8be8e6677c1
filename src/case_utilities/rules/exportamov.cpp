#include "case_utilities/rules/exportamov.h"

#include "core/files/registrotransferencia.h"
#include "core/routines/processos.h"

#include <QFile>

namespace lavrix::case_utilities {

namespace {

QString semQuebrasExportaMov(QString t, bool tambemLf)
{
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (tambemLf) t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString zerosExportaMov(const QString& t, int largura)
{
    return semQuebrasExportaMov(t, false).left(largura).rightJustified(largura, QLatin1Char('0'));
}

QString brancosExportaMov(const QString& t, int largura)
{
    return semQuebrasExportaMov(t, false).left(largura).leftJustified(largura, QLatin1Char(' '));
}

} // namespace

QString ProcessoMovimentoExportar(const MovimentoExportar& m)
{
    return core::NumeroProcessoExibido(m.numPrc1, m.numPrc2, m.numPrc3, m.numPrc4);
}

QString LinhaMovimentoExportar(const MovimentoExportar& m)
{
    const QString operacao = m.exportado.isEmpty() ? QStringLiteral("I") : m.exportado;
    const QStringList campos{
        zerosExportaMov(m.refCliente, 13),
        brancosExportaMov(m.pasta, 30),
        zerosExportaMov(QString::number(m.ident), 13),
        brancosExportaMov(ProcessoMovimentoExportar(m), 30),
        semQuebrasExportaMov(m.outraParte, true).left(150),
        m.data.isValid() ? m.data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("0000000000"),
        semQuebrasExportaMov(m.descricaoCodigo, false).left(150),
        semQuebrasExportaMov(m.descricao, true).left(2000),
        brancosExportaMov(operacao, 1),
    };
    return campos.join(QLatin1Char('|'));
}

QByteArray ConteudoArquivoMovimentos(const QList<MovimentoExportar>& movimentos)
{
    QByteArray b;
    for (const MovimentoExportar& m : movimentos) b += core::ParaWindows1252(LinhaMovimentoExportar(m)) + "\r\n";
    return b;
}

bool CriaArquivoMovimentos(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.close();
    return true;
}

bool GravaArquivoMovimentos(const QString& caminho, const QList<MovimentoExportar>& movimentos)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray b = ConteudoArquivoMovimentos(movimentos);
    if (f.write(b) != b.size()) return false;
    if (!f.flush()) return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}

QString PerguntaSemIdentificador(int n)
{
    return QStringLiteral("Existe(m) ") + QString::number(n) + QStringLiteral(" pasta(s) sem Identificador do Cliente.") +
           QLatin1Char('\n') + QStringLiteral("Deseja emitir relatório com os dados?");
}

QString ErroMarcaMovimento(const MovimentoExportar& m)
{
    return QStringLiteral(" ocorreu um erro na exportacao do registro ") + m.pasta + QStringLiteral(" - ") +
           QString::number(m.ident);
}

} // namespace lavrix::case_utilities
