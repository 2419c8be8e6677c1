#pragma once
// The monitoring robot's list of court organs, the file "orgaos.xml" of the
// installation folder: one collection for the whole run, refilled by every
// load, from which the screens offer the robot's organ acronyms.
#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;

namespace lavrix::core {

struct TOrgaosPluvoXMLItems {
    QString ID;
    QString Nome;
    QString NomeReduzido;
    QString Tipo;
    QString Obs;
    QStringList SiglaConsulta; // created empty; nothing fills it
};

class TOrgaosPluvoXML {
public:
    int count() const { return int(m_itens.size()); }
    // The organ at that position (the same index as the combo's line).
    const TOrgaosPluvoXMLItems& GetItem(int indice) const { return m_itens.at(size_t(indice)); }
    TOrgaosPluvoXMLItems& Add();
    void Clear() { m_itens.clear(); }

private:
    std::vector<TOrgaosPluvoXMLItems> m_itens;
};

// The program's organ list (empty until the first load).
TOrgaosPluvoXML& OrgaosPluvoXML();

// The file's place: the installation folder and "orgaos.xml".
QString ArquivoOrgaosXML();

// Loads the file into the organ list and, given a combo box, fills it with
// one line per organ: the short name, " - " and the name. The organs are the
// first "orgao" element found (going into nested elements) and its following
// "orgao" siblings; one without "nome" or "tipo" is left out of both. A
// missing file shows "Arquivo <file> não encontrado no diretório." and
// answers false (the caller abandons what it was doing); a file that is not
// well formed gives the organs read before the fault.
bool CarregaOrgaosXML(QComboBox* combo = nullptr);
bool CarregaOrgaosXML(const QString& arquivo, QComboBox* combo);

} // namespace lavrix::core
