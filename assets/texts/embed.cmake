embed_file(${here}/phrases-en.xml texts/phrases-en.xml)
embed_file(${here}/help.xml texts/help.xml)
