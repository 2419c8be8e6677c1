#include "folders/rules/outraparte.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/processos.h"
#include "platform/text/texthelpers.h"

#include <QDate>
#include <QDateTime>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

QString codigoFormatado(const QString& codigo) { return core::FormataCPFCNPJFixo(codigo, true); }

} // namespace

QString AdicionaOutraParte(const QString& memo, const ParteEscolhida& parte)
{
    if (parte.tipo == kTipoLitisconsorte)
        return memo + s(" LITISCONSORTE: ") + parte.descricao + s("  ") + codigoFormatado(parte.codigo);
    QString r = memo.trimmed().isEmpty() ? parte.descricao.trimmed()
                                         : memo.trimmed() + s(", ") + parte.descricao.trimmed();
    if (!parte.codigo.trimmed().isEmpty()) r = r.trimmed() + QLatin1Char(' ') + codigoFormatado(parte.codigo).trimmed();
    return r;
}

QString RetiraOutraParte(const QString& memo, const QString& descricao, const QString& codigo)
{
    QString r = memo;
    const QString chave = descricao.trimmed();
    if (!chave.isEmpty()) {
        r.replace(chave + s(", "), QString(), Qt::CaseInsensitive);
        r.replace(chave, QString(), Qt::CaseInsensitive);
    }
    const QString f = codigoFormatado(codigo).trimmed();
    if (!f.isEmpty()) {
        r = r.replace(f + s(", "), QString()).trimmed();
        r = r.replace(f, QString()).trimmed();
        r = r.replace(s("  "), s(" ")).trimmed();
        if (r.endsWith(QLatin1Char(','))) r.chop(1);
    }
    return r;
}

std::optional<QString> RetiraUltimaOutraParte(const QString& memo)
{
    const qsizetype virgula = memo.lastIndexOf(QLatin1Char(','));
    if (virgula < 0) return std::nullopt;
    return memo.left(virgula);
}

bool SetorOutraParteCodificado(const QString& setor, const QString& setorOutraParte)
{
    const QString entrada = core::BuscaSetorOutraParte(setor, setorOutraParte);
    return entrada == QLatin1String("*") || (!entrada.isEmpty() && entrada == setor);
}

QString TextoOutraParteCadastrada(const QHash<QString, QVariant>& linha)
{
    const auto coluna = [&](const char* nome) -> QString {
        const QVariant v = linha.value(QString::fromLatin1(nome).toLower());
        if (!v.isValid() || v.isNull()) return {};
        if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(s("dd/MM/yyyy"));
        if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date().toString(s("dd/MM/yyyy"));
        return v.toString();
    };
    return s("Código    :  ") + coluna("Codigo") + s(" - Descrição :  ") + coluna("Descricao") +
           s(" - Data Nasc :  ") + coluna("DataNasc") + s(" - Nº C.I.   :  ") + coluna("NumCI") +
           s(" - Data Expedição : ") + coluna("DataExp") + s(" - Orgão Expedidor : ") + coluna("OrgExp") +
           s(" - Nome Pai  :  ") + coluna("NomePai") + s(" - Nome Mãe  :  ") + coluna("NomeMae") +
           s(" - Endereço  :  ") + coluna("Endereco") + s(" - Bairro : ") + coluna("Bairro") + s(" - Cidade : ") +
           coluna("Cidade") + s(" - CEP : ") + coluna("Cep") + s(" - UF : ") + coluna("UF") + s(" - Telefone :") +
           coluna("Fone");
}

} // namespace lavrix::folders
