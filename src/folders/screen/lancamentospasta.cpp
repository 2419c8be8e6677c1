#include "folders/screen/lancamentospasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "platform/db/database.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QStringList>
#include <QWidget>

namespace lavrix::folders {

namespace {

QString campo(const db::RecordSet& rs, const char* nome)
{
    const QVariant v = rs.value(QString::fromLatin1(nome));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString dataEntrada(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

} // namespace

void AbreTelaFilha(const QString& tela, const QString& entrada, QWidget* pai)
{
    if (auto* m = shell::TMain_Form::instancia()) {
        if (QWidget* aberta = m->filhas->filha(tela)) {
            aberta->show();
            aberta->raise();
            return;
        }
    }
    if (QWidget* w = ui_common::createScreen(tela, shell::TMain_Form::instancia() ? nullptr : pai, entrada)) w->show();
}

void AbreFichaTempoPasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai)
{
    const QString setor = e.setor.isEmpty() ? campo(pasta, "Setor") : e.setor;
    AbreTelaFilha(QStringLiteral("TForm_ficha"),
                  QStringLiteral("iniciaPasta(%1)")
                      .arg(QStringList{campo(pasta, "Codigo_Comp"), e.obs, QStringLiteral("0"), dataEntrada(e.data),
                                       campo(pasta, "GeraFt"), e.mov, campo(pasta, "PRConta"), setor, e.advogado,
                                       campo(pasta, "Cliente")}
                               .join(QLatin1Char(','))),
                  pai);
}

void AbreDebitePasta(const db::RecordSet& pasta, const EntradaFichaPasta& e, QWidget* pai)
{
    const QString setor = e.setor.isEmpty() ? campo(pasta, "Setor") : e.setor;
    AbreTelaFilha(QStringLiteral("TForm_Debite"),
                  QStringLiteral("iniciaPasta(%1)")
                      .arg(QStringList{campo(pasta, "Codigo_Comp"), e.obs, e.valor.isEmpty() ? QStringLiteral("-1") : e.valor,
                                       e.uf, dataEntrada(e.data), e.mov, campo(pasta, "PRConta"), setor, e.advogado,
                                       campo(pasta, "Cliente")}
                               .join(QLatin1Char(','))),
                  pai);
}

void NovoPrazoPasta(const QString& pasta, const QString& movimentacao, const QString& advogado)
{
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), advogado, 0, -1, movimentacao, 0, QStringLiteral("inserir"),
                                                         pasta);
}

QString NumeroProcessoTexto(const db::RecordSet& pasta, int tamanho)
{
    QString n = campo(pasta, "NumPrc3");
    if (n.trimmed().isEmpty()) n = campo(pasta, "NumPrc2");
    if (n.trimmed().isEmpty()) n = campo(pasta, "NumPrc1");
    return n.leftJustified(tamanho, QLatin1Char(' '), true);
}

QString TextoCurtoPasta(const db::RecordSet& pasta)
{
    return QStringLiteral("Outra Parte: ") + campo(pasta, "OutraParte") + QLatin1Char('\r') + QStringLiteral("Proc.: ") +
           NumeroProcessoTexto(pasta);
}

QString TextoDebitePasta(const db::RecordSet& pasta, const QString& tarefa)
{
    QString t = TextoCurtoPasta(pasta) + QStringLiteral(" Vara/Comarca: ") + campo(pasta, "Tribunal_ext") + QLatin1Char('/') +
                campo(pasta, "Comarca");
    const QString conta = campo(pasta, "PRConta");
    if (!conta.trimmed().isEmpty()) t += QStringLiteral("\rConta :") + conta;
    t += QStringLiteral("\rTarefa: ") + tarefa;
    if (core::datamGer().LeParametroLogico(QStringLiteral("LevarIdentCliParaDebite")))
        t += QStringLiteral("\rIdentificador do Cliente: ") + campo(pasta, "RefCliente");
    return t;
}

QString UFDebitePasta(const db::RecordSet& pasta)
{
    const QString uf = campo(pasta, "UF");
    const QString comarca = campo(pasta, "Comarca");
    if (uf.isEmpty() || comarca.isEmpty()) return uf;
    const QVariant achou = pasta.database().scalar(
        QStringLiteral("SELECT UF FROM Rirod_Capitais WHERE UF = :uf AND Cidade = :c"),
        {{QStringLiteral("uf"), uf}, {QStringLiteral("c"), comarca}});
    return achou.isValid() && !achou.isNull() ? achou.toString() : QString();
}

} // namespace lavrix::folders
