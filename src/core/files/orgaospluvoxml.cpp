#include "core/files/orgaospluvoxml.h"

#include "core/routines/installation.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFile>
#include <QXmlStreamReader>

namespace lavrix::core {

TOrgaosPluvoXMLItems& TOrgaosPluvoXML::Add()
{
    m_itens.emplace_back();
    return m_itens.back();
}

TOrgaosPluvoXML& OrgaosPluvoXML()
{
    static TOrgaosPluvoXML lista;
    return lista;
}

QString ArquivoOrgaosXML() { return InstallationSettings::folder() + QStringLiteral("orgaos.xml"); }

bool CarregaOrgaosXML(QComboBox* combo) { return CarregaOrgaosXML(ArquivoOrgaosXML(), combo); }

bool CarregaOrgaosXML(const QString& arquivo, QComboBox* combo)
{
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        ui::warning(QStringLiteral("Arquivo ") + arquivo + QString::fromUtf8(" não encontrado no diretório."));
        return false;
    }
    TOrgaosPluvoXML& lista = OrgaosPluvoXML();
    lista.Clear();
    if (combo) combo->clear();

    QXmlStreamReader xml(&f);
    auto acrescenta = [&] {
        const QXmlStreamAttributes a = xml.attributes();
        const QString nome = a.value(QLatin1String("nome")).toString();
        const QString tipo = a.value(QLatin1String("tipo")).toString();
        if (nome.isEmpty() || tipo.isEmpty()) return;
        TOrgaosPluvoXMLItems& o = lista.Add();
        o.ID = a.value(QLatin1String("id")).toString();
        o.Nome = nome;
        o.NomeReduzido = a.value(QLatin1String("nomeReduzido")).toString();
        o.Tipo = tipo;
        o.Obs = a.value(QLatin1String("obs")).toString();
        if (combo) combo->addItem(o.NomeReduzido + QStringLiteral(" - ") + o.Nome);
    };
    // Down to the first organ, wherever it is nested.
    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("orgao"))) {
    }
    if (xml.atEnd() || xml.hasError()) return true;
    acrescenta();
    xml.skipCurrentElement();
    // Then its siblings, up to the end of their parent.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("orgao")) acrescenta();
        xml.skipCurrentElement();
    }
    return true;
}

} // namespace lavrix::core
