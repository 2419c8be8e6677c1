/*
 * Fills a Word model with a party's data and leaves the result as a new read-only file.
 * GeraRelDocWord picks a free name in the temporary folder, has the list from
 * PlaceholdersRelDocWord applied to the model, and then locks the file. The date is passed in, so
 * the result does not depend on the clock.
 */
#include "documents/rules/reldocword.h"

#include "core/routines/datas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lavrix::documents {

namespace {

QString dataCurtaRelDocWord(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

QList<docx::Placeholder> PlaceholdersRelDocWord(const DadosRelDocWord& d, const QDate& hoje)
{
    QList<docx::Placeholder> l;
    if (d.codigo.size() < 12) l << docx::Placeholder{QStringLiteral("<VCPF>"), d.codigo};
    if (d.codigo.size() >= 12) l << docx::Placeholder{QStringLiteral("<VCNPJ>"), d.codigo};
    // These go in for either code length, so a model using <VCPFCNPJ> need not know which kind of
    // code it gets. The day keeps its leading zero, as in 05, and the month is written in
    // Portuguese whatever the system language.
    l << docx::Placeholder{QStringLiteral("<VCPFCNPJ>"), d.codigo} << docx::Placeholder{QStringLiteral("<VNOME>"), d.descricao}
      << docx::Placeholder{QStringLiteral("<VnomePai>"), d.nomePai} << docx::Placeholder{QStringLiteral("<VnomeMae>"), d.nomeMae}
      << docx::Placeholder{QStringLiteral("<Vnumci>"), d.numCi} << docx::Placeholder{QStringLiteral("<Vorgexp>"), d.orgExp}
      << docx::Placeholder{QStringLiteral("<Vendereco>"), d.endereco} << docx::Placeholder{QStringLiteral("<Vbairro>"), d.bairro}
      << docx::Placeholder{QStringLiteral("<Vcidade>"), d.cidade} << docx::Placeholder{QStringLiteral("<Vuf>"), d.uf}
      << docx::Placeholder{QStringLiteral("<Vcep>"), d.cep} << docx::Placeholder{QStringLiteral("<Vfone>"), d.fone}
      << docx::Placeholder{QStringLiteral("<VdataNasc>"), dataCurtaRelDocWord(d.dataNasc)}
      << docx::Placeholder{QStringLiteral("<VdataExp>"), dataCurtaRelDocWord(d.dataExp)}
      << docx::Placeholder{QStringLiteral("<Vdia>"), hoje.toString(QStringLiteral("dd"))}
      << docx::Placeholder{QStringLiteral("<Vmes>"), core::MesPortugues(hoje.month())}
      << docx::Placeholder{QStringLiteral("<Vano>"), hoje.toString(QStringLiteral("yyyy"))}
      << docx::Placeholder{QStringLiteral("<Vobs>"), d.obs} << docx::Placeholder{QStringLiteral("<Vempresa>"), d.empresa}
      << docx::Placeholder{QStringLiteral("<VCIDADECLI>"), d.cidadeCliente};
    return l;
}

QString GeraRelDocWord(const QString& modelo, const DadosRelDocWord& d, const QDate& hoje, const QString& pastaTemporaria)
{
    QDir().mkpath(pastaTemporaria);
    // completeBaseName cuts just the last suffix: a.b.dotx gives a.b, and the output becomes
    // a.b.docx even from a .dotx model.
    const QString base = QFileInfo(modelo).completeBaseName();
    QString destino = QDir(pastaTemporaria).filePath(base + QStringLiteral(".docx"));
    // An earlier document of the same model stays as the user left it.
    for (int n = 2; QFileInfo::exists(destino); ++n)
        destino = QDir(pastaTemporaria).filePath(base + QStringLiteral(" (%1).docx").arg(n));
    // An exception from here passes to the caller before any permission is changed.
    docx::fillTemplate(modelo, destino, PlaceholdersRelDocWord(d, hoje));
    // Done after filling, since the file must be writable until then. The set replaces all
    // permissions and holds no write bit.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return destino;
}

} // namespace lavrix::documents
