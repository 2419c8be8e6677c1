#include "folders/screen/lancamentospasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "core/services/agendaprazos.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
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
    core::TDatam_Ger& dm = core::datamGer();
    const QString perfil = dm.instalacao();
    db::Database db = pasta.database();
    const QString codigo = campo(pasta, "Codigo_Comp");
    const QString varaComarca = campo(pasta, "Tribunal_ext") + QLatin1Char('/') + campo(pasta, "Comarca");
    QString t;
    if (perfil == QLatin1String("Zorvic")) {
        t = QStringLiteral("Descrição: ") + campo(pasta, "Descricao") + QStringLiteral("\rProc.: ") +
            NumeroProcessoTexto(pasta, 20) + QStringLiteral("\rVara/Comarca: ") + varaComarca;
    } else if (perfil == QLatin1String("Erlum")) {
        t = QStringLiteral("Outra Parte: ") + campo(pasta, "OutraParte") + QStringLiteral("\rProc.: ") +
            NumeroProcessoTexto(pasta, 20) + QLatin1Char('(') + campo(pasta, "Obs") + QLatin1Char(')') +
            QStringLiteral("\rVara/Comarca: ") + varaComarca;
    } else if (dm.sistemaLogico(QStringLiteral("usa_nova_distribuicao"))) {
        // The current instance: district, court, division number and type.
        db::Query q = db.select(QStringLiteral("SELECT D.D_Comarca, D.D_Tribunal, D.num_vara, T.Descricao FROM "
                                               "Rirod_Distribuicao D LEFT JOIN Rirod_TipoVara T ON T.Codigo = D.cod_vara "
                                               "WHERE D.Codigo_Comp = :p AND D.D_Atual = 1 ORDER BY D.D_Codigo DESC"),
                                {{QStringLiteral("p"), codigo}});
        QStringList instancia{QString(), QString(), QString(), QString()};
        if (q.next())
            for (int i = 0; i < 4; ++i) instancia[i] = q.value(i).isNull() ? QString() : q.value(i).toString();
        t = TextoCurtoPasta(pasta) + QStringLiteral(" Comarca/Tribunal/Vara: ") + instancia[0] + QLatin1Char('/') +
            instancia[1] + QLatin1Char('/') + instancia[2] + QStringLiteral("ª ") + instancia[3];
    } else {
        t = TextoCurtoPasta(pasta) + QStringLiteral(" Vara/Comarca: ") + varaComarca;
    }
    const QString conta = campo(pasta, "PRConta");
    if (!conta.trimmed().isEmpty()) t += QStringLiteral("\rConta :") + conta;
    if (perfil == QLatin1String("Merrow") || perfil == QLatin1String("Erlum")) {
        // An attached folder names its principal and the principal's process.
        const QVariant principal = db.scalar(QStringLiteral("SELECT Principal FROM Rirod_ProcLink WHERE Apenso = :p"),
                                             {{QStringLiteral("p"), codigo}});
        if (!principal.isValid() || principal.isNull()) {
            t += QStringLiteral("\rPasta principal: ") + codigo + QStringLiteral("\rProcesso original: ") +
                 campo(pasta, "NumPrc1");
        } else {
            const QVariant numero = db.scalar(QStringLiteral("SELECT NumPrc1 FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                              {{QStringLiteral("p"), principal}});
            t += QStringLiteral("\rPasta principal: ") + principal.toString() + QStringLiteral("\rProcesso original: ") +
                 (numero.isNull() ? QString() : numero.toString());
        }
    }
    t += QStringLiteral("\rTarefa: ") + tarefa;
    t += IncluiDadosSeguradora(pasta);
    if (perfil == QLatin1String("Bexmor")) t = TextoBexmorPasta(pasta, QString());
    if (dm.LeParametroLogico(QStringLiteral("LevarIdentCliParaDebite")))
        t += QStringLiteral("\rIdentificador do Cliente: ") + campo(pasta, "RefCliente");
    return t;
}

namespace {
// The description of the folder's division.
QString descricaoVara(const db::RecordSet& pasta)
{
    const QVariant vara = pasta.database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_Varas WHERE Codigo = :v"),
                                                  {{QStringLiteral("v"), campo(pasta, "Varas")}});
    return vara.isNull() ? QString() : vara.toString();
}
} // namespace

QString TextoBexmorPasta(const db::RecordSet& pasta, const QString& tarefa)
{
    return QStringLiteral("Processo: ") + campo(pasta, "NumPrc1") + QStringLiteral("\rOutra(s) Parte(s): ") +
           campo(pasta, "OutraParte") + QStringLiteral("\rVara: ") + descricaoVara(pasta) +
           QStringLiteral("\rTribunal/Local:  ") + campo(pasta, "Tribunal_ext") + QStringLiteral("\rComarca: ") +
           campo(pasta, "Comarca") + QStringLiteral("\rTarefa: ") + tarefa + QLatin1Char('\r');
}

QString IncluiDadosSeguradora(const db::RecordSet& pasta)
{
    if (!core::datamGer().instalacao().startsWith(QLatin1String("Ulmo"))) return {};
    const QString sinistro = campo(pasta, "sinistro");
    if (sinistro.trimmed().isEmpty()) return {};
    return QStringLiteral("\rSinistro:") + sinistro + QStringLiteral("    Ramo:") + campo(pasta, "Config2") +
           QStringLiteral("    Produto:") + campo(pasta, "Config3");
}

namespace {

bool umDe(const QString& perfil, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (perfil == QLatin1String(n)) return true;
    return false;
}

QString setorDoAdvogado(db::Database& db, const QString& advogado)
{
    if (advogado.isEmpty()) return {};
    const QVariant v = db.scalar(QStringLiteral("SELECT Setor FROM Rirod_Advogado WHERE Codigo = :a"),
                                 {{QStringLiteral("a"), advogado}});
    return v.isNull() ? QString() : v.toString();
}

// The folder's own sector, handed as is (an empty sector would make the
// receiving entry fall back on it anyway).
QString setorDaPasta(const db::RecordSet& pasta) { return campo(pasta, "Setor"); }

} // namespace

EntradaFichaPasta FichaTempoDaPasta(const db::RecordSet& pasta, int movimento)
{
    const QString perfil = core::datamGer().instalacao();
    db::Database db = pasta.database();
    const QString logado = core::session().lawyerCode;
    EntradaFichaPasta e;
    e.data = QDate::currentDate();
    e.advogado = logado;
    if (core::datamGer().LeParametroLogico(QStringLiteral("UtilizaSetorCustoAdvogado"))) e.setor = setorDoAdvogado(db, logado);
    if (perfil == QLatin1String("Pirk")) {
        // The folder's full text, with the date and lawyer of the movement shown.
        QString t = TextoCurtoPasta(pasta) + QStringLiteral(" Vara/Comarca: ") + campo(pasta, "Tribunal_ext") +
                    QLatin1Char('/') + campo(pasta, "Comarca") + QLatin1Char('\r');
        const QString conta = campo(pasta, "PRConta");
        if (!conta.trimmed().isEmpty()) t += QStringLiteral("Conta :") + conta + QLatin1Char('\r');
        e.obs = t;
        e.setor = setorDaPasta(pasta);
        // Without a movement shown, today and the logged lawyer.
        if (movimento > 0) {
            db::Query q = db.select(QStringLiteral("SELECT Data, Advogado FROM Rirod_ProcMov WHERE Ident = :i"),
                                    {{QStringLiteral("i"), movimento}});
            if (q.next()) {
                e.mov = QString::number(movimento);
                e.data = q.value(0).toDate();
                e.advogado = q.value(1).isNull() ? QString() : q.value(1).toString();
            }
        }
    } else if (perfil == QLatin1String("Pellor")) {
        e.obs = QStringLiteral("Caso: ") + campo(pasta, "Descricao") + QStringLiteral("\rProcesso: ") +
                NumeroProcessoTexto(pasta) + QStringLiteral("\rVara: ") + descricaoVara(pasta);
        e.advogado.clear();
        e.setor = setorDaPasta(pasta);
    } else if (perfil == QLatin1String("Lumor")) {
        e.obs = TextoCurtoPasta(pasta);
    } else if (umDe(perfil, {"Abrell", "Tervane", "Velden"})) {
        e.obs = TextoCurtoPasta(pasta);
        e.setor = setorDaPasta(pasta);
    } else if (umDe(perfil, {"QuillonSP", "QuillonBH", "QuillonRJ"})) {
        e.setor = setorDoAdvogado(db, logado);
    } else if (perfil == QLatin1String("Bexmor")) {
        e.obs = TextoBexmorPasta(pasta, {});
        e.advogado.clear();
        e.setor = setorDaPasta(pasta);
    }
    return e;
}

EntradaFichaPasta DebiteDaPasta(const db::RecordSet& pasta, const QString& tarefa)
{
    const QString perfil = core::datamGer().instalacao();
    db::Database db = pasta.database();
    EntradaFichaPasta e;
    e.obs = TextoDebitePasta(pasta, tarefa);
    e.valor = QStringLiteral("-1");
    e.data = QDate::currentDate();
    e.advogado = core::session().lawyerCode;
    e.uf = UFDebitePasta(pasta);
    if (umDe(perfil, {"QuillonSP", "QuillonBH", "QuillonRJ"})) e.setor = setorDoAdvogado(db, e.advogado);
    return e;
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
