/*
 * Reads the installation profile, the address line and the client logo into one static Programa.
 * carregaInstalacao fills it and programa() gives a const reference to it, so holders see later
 * reloads. lePerfilInstalacao and perfilAtual read the disk and leave that shared object
 * untouched.
 */
#include "shell/main/instalacao.h"

#include "core/files/profilefile.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "core/routines/log.h"

#include <QDir>
#include <QFileInfo>

namespace lavrix::shell {

namespace {
Programa& mutablePrograma()
{
    // Built on first use and not at program load, because its QPixmap needs the application
    // object.
    static Programa p;
    return p;
}
} // namespace

PerfilInstalacao lePerfilInstalacao(const QString& folder)
{
    const core::ProfileFile ini(QDir(folder).filePath(QStringLiteral("Instalacao.ini")));
    auto text = [&](const char* key, int width) {
        return ini.value(QStringLiteral("Instalacao"), QString::fromLatin1(key)).left(width);
    };
    PerfilInstalacao p;
    p.Codigo = text("Codigo", 40);
    // toInt gives 0 for text that is not a number, the same as for a missing key.
    p.Tipo = text("Tipo", 11).toInt();
    p.RazaoSocial = text("RazaoSocial", 70);
    p.CNPJ = text("CNPJ", 20);
    p.Endereco = text("Endereco", 70);
    p.Bairro = text("Bairro", 50);
    p.Cidade = text("Cidade", 50);
    p.UF = text("UF", 2);
    p.CEP = text("CEP", 10);
    p.Telefone = text("Telefone", 30);
    p.Fax = text("Fax", 30);
    p.Site = text("Site", 100);
    return p;
}

PerfilInstalacao perfilAtual()
{
    // Only the folder of the found file is kept, since lePerfilInstalacao appends the name itself.
    return lePerfilInstalacao(QFileInfo(core::LocalFiles::readPath(QStringLiteral("Instalacao.ini"))).absolutePath());
}

QString enderecoEmpresa(const PerfilInstalacao& p)
{
    if (p.Codigo == QLatin1String("QuillonSP") || p.Codigo == QLatin1String("QuillonBH"))
        return QStringLiteral("São Paulo - Rio de Janeiro - Brasília - Belo Horizonte - ") + p.Site;
    QString head;
    if (p.Codigo == QLatin1String("Benthal")) {
        head = p.Endereco + QStringLiteral("  -  ") + p.CEP + QStringLiteral("  -  ") + p.Cidade + QStringLiteral("  -  ")
               + p.UF + QStringLiteral("  -  Brasil  -  Pabx ") + p.Telefone + QStringLiteral("  - ") + p.Fax
               + QStringLiteral("  ");
    } else {
        head = p.Endereco + QStringLiteral("  -  ") + p.CEP + QStringLiteral("  -  ") + p.Cidade + QStringLiteral("  -  ")
               + p.UF + QStringLiteral("  -  Brasil  -  Tel 55 ") + p.Telefone + QStringLiteral("  ")
               + (p.Fax.isEmpty() ? QString() : QStringLiteral(" - Fax 55 ")) + p.Fax + QStringLiteral("  ");
    }
    // The cut comes before Site is added, so the site is never shortened. With every field at full
    // width the "Tel 55" head has 244 characters and loses its last 42, which are exactly the fax
    // part.
    return head.left(202) + p.Site;
}

QString arquivoLogoCliente()
{
    const QString temp = QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("IDL.dll"));
    if (QFileInfo::exists(temp)) return temp;
    const QString local = QDir::current().filePath(QStringLiteral("IDL.dll"));
    return QFileInfo::exists(local) ? local : QString();
}

const Programa& programa() { return mutablePrograma(); }

void carregaInstalacao()
{
    Programa& p = mutablePrograma();
    p.pastaInstalacao = core::InstallationSettings::folder();
    p.perfil = perfilAtual();
    p.enderecoEmpresa = enderecoEmpresa(p.perfil);
    // Emptied first, so a reload that finds no logo file does not keep the previous picture.
    p.logoCliente = QPixmap();
    const QString logo = arquivoLogoCliente();
    // A Windows bitmap whatever the name says; a failure leaves the logo empty.
    if (!logo.isEmpty() && !p.logoCliente.load(logo, "BMP")) p.logoCliente.load(logo);
}

} // namespace lavrix::shell
